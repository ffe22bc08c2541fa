/*
 * Runs the message layer on top of a KCP engine for one client. Receive feeds a datagram to the
 * engine and passes each completed message to Handle, which answers control messages or yields
 * requests. Sending goes through SendPayload, which splits what does not fit into one message.
 * Tick must be called regularly, as it flushes the engine and notices a lost client.
 */
#include "backend/KcpSession.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"

namespace Backend
{

using Engine::Bytes;
using Engine::ByteView;

namespace
{

constexpr std::uint8_t RELIABLE = 1;
constexpr std::uint8_t HANDSHAKE = 1, PING = 2, DATA = 3, DISCONNECT = 4, CHUNK = 5, COMPRESSED_CHUNK = 6, BATCH = 7;

constexpr std::size_t MAX_BODY_BYTES = 1175;
constexpr std::size_t CHUNK_BYTES = 1171;
constexpr std::size_t MAX_CHUNKS = 255;
constexpr std::uint32_t MAX_SILENCE = 300'000;

}

KcpSession::KcpSession(std::function<void(ByteView)> sendDatagram, std::uint32_t now, bool answers)
    : _kcp({},
           [send = std::move(sendDatagram)](ByteView segments) {
               // Every outgoing datagram carries the channel byte that Receive and IsHandshake
               // expect on incoming ones.
               Bytes datagram{RELIABLE};
               datagram.insert(datagram.end(), segments.begin(), segments.end());
               send(datagram);
           }),
      _now(now), _heardAt(now), _answers(answers)
{
}

bool KcpSession::IsHandshake(ByteView datagram)
{
    if (datagram.empty() || datagram[0] != RELIABLE)
        return false;
    datagram = datagram.subspan(1);
    const auto segment = Engine::KcpSegment::Read(datagram);
    // Only the first segment of a stream has sequence 0, so a later push from an old connection is
    // not taken for a new one.
    return segment && segment->command == Engine::KcpCommand::Push && segment->sequence == 0 &&
           !segment->payload.empty() && segment->payload[0] == HANDSHAKE;
}

std::vector<Request> KcpSession::Receive(ByteView datagram, std::uint32_t now)
{
    // A datagram that is refused here does not count as a sign of life.
    if (datagram.empty() || datagram[0] != RELIABLE || _kcp.Input(datagram.subspan(1), now) != Engine::KcpResult::Ok)
        return {};
    _heardAt = _now = now;

    std::vector<Request> requests;
    // One datagram may complete several messages. A DISCONNECT ends the loop, and whatever follows
    // it stays unread.
    for (Bytes message; !_closed && _kcp.Receive(message);)
        if (_answers && !message.empty())
            std::ranges::move(Handle(message[0], ByteView(message).subspan(1)), std::back_inserter(requests));
    return requests;
}

std::vector<Request> KcpSession::Handle(std::uint8_t header, ByteView content)
{
    switch (header)
    {
    case HANDSHAKE:
    case PING: SendReliable({header}); return {};
    case DISCONNECT: _closed = true; return {};
    case DATA: return {ReadKcpBody(content)};
    case CHUNK: return Join(content);
    case BATCH: return ReadKcpBatch(content);
    default: throw Engine::FormatException("Unknown KCP message header");
    }
}

// Chunks are reliable messages, so they come in order.
std::vector<Request> KcpSession::Join(ByteView chunk)
{
    // A chunk starts with three bytes, the second its index and the third the count, and must
    // carry at least one byte of data.
    if (chunk.size() < 4 || chunk[1] != _nextChunk || chunk[1] >= chunk[2])
        throw Engine::FormatException("A chunk is out of place");
    _joined.insert(_joined.end(), chunk.begin() + 3, chunk.end());
    if (++_nextChunk < chunk[2])
        return {};

    _nextChunk = 0;
    // The joined chunks form a complete body with op code and length. Exchanging the buffer leaves
    // it empty for the next message, even if reading throws.
    Request request = ReadKcpBody(std::exchange(_joined, {}));
    request.chunked = true;
    return {std::move(request)};
}

void KcpSession::Tick(std::uint32_t now)
{
    _now = now;
    _kcp.Flush(now);
    // The unsigned difference stays right when the millisecond counter wraps past zero.
    if (_kcp.IsDeadLink() || now - _heardAt > MAX_SILENCE)
        Close();
}

void KcpSession::Send(const Json& envelope)
{
    SendPayload(Payload::Pack(envelope, takesCompressed));
}

void KcpSession::SendRaw(ByteView bytes)
{
    SendPayload({Bytes(bytes.begin(), bytes.end())});
}

void KcpSession::SendPayload(const Payload& payload)
{
    if (const Bytes body = WriteKcpBody(payload); body.size() <= MAX_BODY_BYTES)
        return SendReliable({DATA}, body);

    // Rounds up: 2000 bytes become two chunks of 1171 and 829. The count must fit in one byte,
    // which limits a payload to 255 * 1171 = 298605 bytes.
    const std::size_t count = (payload.bytes.size() + CHUNK_BYTES - 1) / CHUNK_BYTES;
    if (count > MAX_CHUNKS)
        return Engine::Console::Warning("local-backend: a message is too large for KCP and was dropped");

    ++_chunkedMessageId;
    for (std::size_t index = 0; index < count; ++index)
    {
        const ByteView rest = ByteView(payload.bytes).subspan(index * CHUNK_BYTES);
        // Chunks carry the bare payload without the body's op code and length, so the header says
        // whether it is compressed.
        SendReliable({payload.compressed ? COMPRESSED_CHUNK : CHUNK, _chunkedMessageId,
                      static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(count)},
                     rest.first(std::min(rest.size(), CHUNK_BYTES)));
    }
}

void KcpSession::SendReliable(Bytes head, ByteView rest)
{
    head.insert(head.end(), rest.begin(), rest.end());
    _kcp.Send(head);
}

void KcpSession::Close()
{
    // Makes a second call harmless. A client's own DISCONNECT sets the flag in Handle, so it gets
    // none in return.
    if (std::exchange(_closed, true))
        return;
    SendReliable({DISCONNECT});
    // Flushed at once, so the farewell does not depend on another Tick.
    _kcp.Flush(_now);
}

}
