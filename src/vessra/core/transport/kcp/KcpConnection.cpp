/*
 * Runs the client's side of a KCP session over a datagram socket. Sends, ticks and endings work
 * inside Perform, which holds the lock, ends the connection on an exception and makes the queued
 * callbacks once the lock is free. Reliable input goes from the socket through RawInput into the
 * engine, comes out whole in ReceiveMessages and leaves through Deliver. Reliable output is framed
 * by SendReliable, queued in the engine and written by SendDatagram. After Connect the owner must
 * keep ticking, since time-outs and pings are checked only there. While IsOpen() holds, _kcp has a
 * value, because OnSocketOpened sets both.
 */
#include "vessra/core/transport/kcp/KcpConnection.h"

#include "engine/net/LittleEndian.h"
#include "engine/net/UdpSocket.h"
#include "vessra/core/services/VessraServices.h"

#include <algorithm>
#include <utility>

namespace Corvana::Vessra
{

using Engine::Bytes;
using Engine::ByteView;

namespace
{

constexpr KcpConnection::Duration PING_INTERVAL{1000};
// A silent client whose last ping is at least this old gets no more grace in HandleTimeout and is
// disconnected at once.
constexpr KcpConnection::Duration MAX_PINGLESS_INTERVAL{298'000};
constexpr int MAX_UNANSWERED_PINGS = 2;

constexpr std::uint16_t KCP_SEND_WINDOW_SIZE = 4096;
constexpr std::uint16_t KCP_RECEIVE_WINDOW_SIZE = 4096;
constexpr int DEAD_LINK_RETRANSMISSIONS = 40;
constexpr std::size_t QUEUE_DISCONNECT_THRESHOLD = 10'000;
/// Keeps a flood from holding the lock for ever.
constexpr int MAX_DATAGRAMS_PER_TICK = 2 * KCP_RECEIVE_WINDOW_SIZE;

// The header takes one of the 1176 bytes and leaves 1175. A full chunk needs 3 + 1171 = 1174 of
// them.
constexpr std::size_t MAX_CONTENT_SIZE = KcpConnection::MAX_KCP_MESSAGE_SIZE - sizeof(KcpHeader);
// Index and count travel as single bytes, so the largest body that can be chunked has 255 * 1171 =
// 298605 bytes.
constexpr std::size_t MAX_CHUNKS = 255;
constexpr std::size_t ITEM_LENGTH_SIZE = 3;

void Prefix(Bytes& buffer, auto firstByte, ByteView rest)
{
    // The old content is overwritten first, so rest must not point into buffer. A reliable message
    // is prefixed twice, with its header and later with the channel, and each step has its own
    // buffer.
    buffer.assign(1, static_cast<std::uint8_t>(firstByte));
    buffer.insert(buffer.end(), rest.begin(), rest.end());
}

}

KcpConnection::KcpConnection(Callbacks callbacks, std::shared_ptr<IDatagramSocket> socket,
                             std::function<Duration()> clock)
    : _callbacks(std::move(callbacks)), _socket(std::move(socket)), _clock(std::move(clock)),
      _logger(VessraServices::LogService().GetLogger("KcpConnection"))
{
}

void KcpConnection::Perform(const std::function<void()>& step)
{
    // A callback may drop the owner's last reference. This one keeps the object and its mutex
    // alive until the call returns.
    const auto keepAlive = shared_from_this();
    std::unique_lock lock(_lock);
    try
    {
        step();
    }
    catch (const Engine::SocketError& error)
    {
        _logger->LogTrace("KCP Connection: Disconnecting because {0}. This is fine.", error.what());
        End();
    }
    catch (const std::exception& error)
    {
        _logger->LogError(error.what());
        End();
    }
    // Taken after the handlers, so that an OnDisconnected queued by End is included, and under the
    // lock, so that no other thread makes the same callbacks. They run unlocked because they may
    // call back into the connection, and the mutex is not recursive.
    const auto callbacks = std::exchange(_dueCallbacks, {});
    lock.unlock();
    for (const auto& callback : callbacks)
        callback();
}

void KcpConnection::Connect(std::string host, std::uint16_t port, Duration timeout, Duration authenticationTimeout)
{
    {
        const std::scoped_lock lock(_lock);
        // A second Connect does nothing, even when the first connection has ended.
        if (std::exchange(_started, true))
            return;
        _timeout = timeout;
        _authenticationTimeout = authenticationTimeout > Duration() ? authenticationTimeout : timeout;
    }
    // Called without the lock, which the completion takes for itself through Perform. The weak
    // pointer keeps a pending opening from holding the connection alive.
    _socket->Connect(std::move(host), port, [this, weak = weak_from_this()](bool opened) {
        if (const auto self = weak.lock())
            Perform([&] {
                if (_abandoned)
                    return;
                // On failure the callback is queued directly: the state is still Disconnected, so
                // End would return without reporting anything.
                if (opened)
                    OnSocketOpened();
                else
                    _dueCallbacks.push_back(_callbacks.OnDisconnected);
            });
    });
}

void KcpConnection::OnSocketOpened()
{
    // The engine hands its output to this lambda while the lock is held. With the channel byte,
    // 1199 bytes become a datagram of 1200, exactly the size of _socketReceiveBuffer.
    _kcp.emplace(Engine::KcpSettings{.mtu = UnreliableMaxMessageSize,
                                     .sendWindow = KCP_SEND_WINDOW_SIZE,
                                     .receiveWindow = KCP_RECEIVE_WINDOW_SIZE,
                                     .deadLink = DEAD_LINK_RETRANSMISSIONS},
                 [this](ByteView segments) { SendDatagram(KcpChannel::Reliable, segments); });
    // Set before anything is sent: should the socket throw, End reports the loss only if the
    // connection counts as open.
    _state = KcpState::Connected;
    _logger->LogTrace("KcpState.Connected");
    // Must come before the first EngineTime(), which counts from it.
    _refTime = _clock();
    SendReliable(KcpHeader::Handshake);
    _kcp->Update(EngineTime());
}

bool KcpConnection::Disconnect()
{
    bool wasOpen = false;
    Perform([&] {
        wasOpen = IsOpen();
        // An opening still under way finds this flag and gives up. Dispose is called here as well
        // because End returns early when the connection is not open.
        _abandoned = true;
        End();
        _socket->Dispose();
    });
    return wasOpen;
}

void KcpConnection::End()
{
    // Lets several steps fail in a row while OnDisconnected is queued just once.
    if (!IsOpen())
        return;
    try
    {
        // A failed Send has already closed the socket, and then no goodbye is tried. Flush pushes
        // the goodbye out now, as no Update follows once the state is Disconnected.
        if (_socket->Connected())
        {
            SendReliable(KcpHeader::Disconnect);
            _kcp->Flush(EngineTime());
        }
    }
    catch (const Engine::SocketError&)
    {
        // The goodbye is a courtesy.
    }
    _logger->LogTrace("KCP Connection: Disconnected.");
    _state = KcpState::Disconnected;
    _socket->Dispose();
    _dueCallbacks.push_back(_callbacks.OnDisconnected);
}

void KcpConnection::EndWithWarning(std::string_view message, const auto&... arguments)
{
    _logger->LogWarning(message, arguments...);
    End();
}

bool KcpConnection::MaySend(bool isEmpty, std::string_view emptyWarning) const
{
    if (!IsOpen())
        _logger->LogWarning("KcpConnection: tried sending while disconnected");
    else if (isEmpty)
        _logger->LogWarning(emptyWarning);
    return IsOpen() && !isEmpty;
}

void KcpConnection::SendData(ByteView body, KcpChannel channel)
{
    Perform([&] {
        if (!MaySend(body.empty(), "KcpConnection: tried sending empty message"))
            return;
        // Only a reliable body can be split, since chunks are themselves reliable messages.
        if (channel == KcpChannel::Reliable)
            SendBody(body);
        else if (body.size() <= MAX_CONTENT_SIZE)
            SendDatagram(KcpChannel::Unreliable, body);
        else
            _logger->LogWarning(
                "KcpConnection: message size is larger than MTU. This is not supported by unreliable channel.");
    });
}

void KcpConnection::SendBatchReliable(const std::vector<Bytes>& items)
{
    Perform([&] {
        if (!MaySend(items.empty(), "KcpConnection: tried sending empty batch"))
            return;

        Bytes batch;
        const auto fits = [&](const Bytes& item) {
            return batch.size() + ITEM_LENGTH_SIZE + item.size() <= MAX_CONTENT_SIZE;
        };
        const auto sendBatch = [&] {
            if (!batch.empty())
                SendReliable(KcpHeader::Batch, std::exchange(batch, {}));
        };
        // Items of 700, 600 and 1200 bytes show the cases. The first makes a batch of 703; the
        // second would make it 1306, over 1175, so the batch is sent and a new one of 603 begun.
        // The third does not fit even an empty batch and goes alone.
        for (const Bytes& item : items)
        {
            if (!fits(item))
            {
                _logger->LogWarning("KcpConnection - SendBatchReliable: batch size is larger than MTU");
                sendBatch();
            }
            // Asked again because sendBatch may have emptied the batch. Sending that batch first
            // also keeps the items in order when an oversized one follows.
            if (fits(item))
            {
                Engine::AppendLittleEndian(batch, item.size(), ITEM_LENGTH_SIZE);
                batch.insert(batch.end(), item.begin(), item.end());
            }
            else
            {
                // An item that gets here has at least 1173 bytes, and RequestOf adds 4, so
                // SendBody always splits it into chunks.
                SendBody(KcpBody::RequestOf(item));
            }
        }
        sendBatch();
    });
}

void KcpConnection::SendBody(ByteView body)
{
    if (body.size() <= MAX_CONTENT_SIZE)
        SendReliable(KcpHeader::Data, body);
    else
        SendChunks(body);
}

void KcpConnection::SendChunks(ByteView body)
{
    constexpr std::size_t PIECE = KcpChunkAssembler::CHUNK_DATA_SIZE;
    // Rounds up: 3000 bytes make 3 chunks of 1171, 1171 and 658 bytes.
    const std::size_t count = (body.size() + PIECE - 1) / PIECE;
    if (count > MAX_CHUNKS)
        return _logger->LogError("KcpConnection: a message of {0} bytes needs more than {1} chunks and was not sent",
                                 body.size(), MAX_CHUNKS);

    // Wraps from 255 to 0, so an id tells apart only messages that are close together.
    ++_chunkedMessageId;
    Bytes chunk;
    for (std::size_t index = 0; index < count; ++index)
    {
        const ByteView piece = body.subspan(index * PIECE, std::min(PIECE, body.size() - index * PIECE));
        chunk = {_chunkedMessageId, static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(count)};
        chunk.insert(chunk.end(), piece.begin(), piece.end());
        SendReliable(KcpHeader::Chunk, chunk);
    }
}

// Queues one message in the engine; the socket sees it at a later Update or Flush. A refusal is
// logged and leaves the connection open.
void KcpConnection::SendReliable(KcpHeader header, ByteView content)
{
    Prefix(_kcpSendBuffer, header, content);
    if (const auto result = _kcp->Send(_kcpSendBuffer); result != Engine::KcpResult::Ok)
        _logger->LogWarning("Send failed with error={0} for content with length={1}", static_cast<int>(result),
                            content.size());
}

void KcpConnection::SendDatagram(KcpChannel channel, ByteView content)
{
    Prefix(_socketSendBuffer, channel, content);
    _socket->Send(_socketSendBuffer);
}

void KcpConnection::Tick()
{
    // Incoming goes first, so that pings queued there, and replies sent from its callbacks, can
    // leave with the Update that follows.
    TickIncoming();
    TickOutgoing();
}

void KcpConnection::TickOutgoing()
{
    Perform([this] {
        if (IsOpen())
            _kcp->Update(EngineTime());
    });
}

void KcpConnection::TickIncoming()
{
    Perform([this] {
        // Datagrams are read first, so that the time-out check knows of the latest receipt. Any
        // step may end the connection, hence the test before each.
        for (const auto step :
             {&KcpConnection::ReceiveDatagrams, &KcpConnection::HandleTimeout, &KcpConnection::HandleDeadLink,
              &KcpConnection::HandlePing, &KcpConnection::HandleOverload, &KcpConnection::ReceiveMessages})
            if (IsOpen())
                (this->*step)();
    });
}

void KcpConnection::ReceiveDatagrams()
{
    for (int taken = 0; taken < MAX_DATAGRAMS_PER_TICK && IsOpen(); ++taken)
    {
        const auto size = _socket->Receive(_socketReceiveBuffer);
        if (!size)
            return;
        // Receive reports the full size even when the buffer was too small, so without this check
        // first() would reach past the buffer.
        if (*size > _socketReceiveBuffer.size())
        {
            _logger->LogError("KCP ClientConnection: message of size {0} does not fit into buffer of size {1}. The "
                              "excess was silently dropped. Disconnecting.",
                              *size, _socketReceiveBuffer.size());
            return End();
        }
        // RawInput reads the channel byte unconditionally and needs at least one byte.
        if (*size > 0)
            RawInput(ByteView(_socketReceiveBuffer).first(*size));
    }
}

void KcpConnection::RawInput(ByteView datagram)
{
    // Any datagram that is not empty counts as a sign of life, even one whose channel turns out to
    // be invalid.
    NoteReceipt();
    const ByteView body = datagram.subspan(CHANNEL_HEADER_SIZE);
    switch (KcpChannel{datagram[0]})
    {
    case KcpChannel::Reliable:
        if (const auto result = _kcp->Input(body, EngineTime()); result != Engine::KcpResult::Ok)
            _logger->LogWarning("KCP Input failed with error={0} for buffer with length={1}", static_cast<int>(result),
                                body.size());
        break;
    case KcpChannel::Unreliable:
        if (Connected())
            Deliver({body.begin(), body.end()}, KcpChannel::Unreliable, false);
        else
            EndWithWarning("KCP: received unreliable message in state {0}. Disconnecting the connection.", "Connected");
        break;
    default: _logger->LogWarning("Invalid KCP channel header: {0}", datagram[0]);
    }
}

void KcpConnection::NoteReceipt()
{
    _lastReceiveTime = Now();
    _pingsCount = 0;
}

void KcpConnection::HandleTimeout()
{
    // Before the handshake only its answer counts, so that wait runs from the socket's opening: a peer that
    // acknowledges every segment but answers nothing is heard from all the time, and is still no server.
    const bool authenticated = Connected();
    const Duration allowed = authenticated ? _timeout : _authenticationTimeout;
    const Duration since = authenticated ? _lastReceiveTime : Duration();
    // With 3000 ms allowed and the last receipt at 10000, the silence is too long from 13000 on.
    // In normal running about three pings have gone unanswered by then, which is past
    // MAX_UNANSWERED_PINGS, so no grace is left.
    if (Now() < since + allowed)
        return;
    // A message that came in with this tick may be the answer. It is read later in the tick.
    if (!authenticated && _kcp->NextMessageSize())
        return;

    // After the application was suspended, the silence is its own fault: the server gets a few pings to answer.
    if (authenticated && _pingsCount <= MAX_UNANSWERED_PINGS && Now() < _lastPingTime + MAX_PINGLESS_INTERVAL)
        _logger->LogTrace("KCP: HandleTimeout - Waiting for ping {0}", _pingsCount);
    else
        EndWithWarning("KCP: Connection timed out after not receiving any message for {0}ms. Disconnecting.",
                       allowed.count());
}

void KcpConnection::HandleDeadLink()
{
    if (_kcp->IsDeadLink())
        EndWithWarning(
            "KCP Connection dead_link detected: a message was retransmitted {0} times without ack. Disconnecting.",
            DEAD_LINK_RETRANSMISSIONS);
}

void KcpConnection::HandlePing()
{
    if (Now() < _lastPingTime + PING_INTERVAL)
        return;
    SendReliable(KcpHeader::Ping);
    // Set to the present rather than advanced by one interval, so a long pause is followed by one
    // ping and not by a burst.
    _lastPingTime = Now();
    ++_pingsCount;
}

void KcpConnection::HandleOverload()
{
    const auto backlog = _kcp->CurrentBacklog();
    if (backlog.Total() < QUEUE_DISCONNECT_THRESHOLD)
        return;
    // Emptied before End queues its goodbye, which would otherwise stand behind the whole backlog.
    _kcp->ClearSendQueue();
    EndWithWarning("KCP: disconnecting connection because it can't process data fast enough.\n"
                   "Queue total {0}>{1}. rcv_queue={2} snd_queue={3} rcv_buf={4} snd_buf={5}\n"
                   "* Try to Enable NoDelay, decrease INTERVAL, disable Congestion Window (= enable NOCWND!), increase "
                   "SEND/RECV WINDOW or compress data.\n"
                   "* Or perhaps the network is simply too slow on our end, or on the other end.\n",
                   backlog.Total(), QUEUE_DISCONNECT_THRESHOLD, backlog.receiveQueue, backlog.sendQueue,
                   backlog.receiveBuffer, backlog.sendBuffer);
}

void KcpConnection::ReceiveMessages()
{
    // The state is read anew for each message: a handshake makes the data behind it acceptable,
    // and an ending leaves the rest unread.
    while (const auto size = IsOpen() ? _kcp->NextMessageSize() : std::nullopt)
    {
        // Checked before Receive, so _kcpReceiveBuffer never has to hold more than 1176 bytes,
        // header included.
        if (*size > MAX_KCP_MESSAGE_SIZE)
            return EndWithWarning(
                "KCP: possible allocation attack for msgSize {0} > buffer {1}. Disconnecting the connection.", *size,
                MAX_KCP_MESSAGE_SIZE);
        _kcp->Receive(_kcpReceiveBuffer);
        NoteReceipt();
        if (!_kcpReceiveBuffer.empty())
            HandleMessage(KcpHeader{_kcpReceiveBuffer[0]}, ByteView(_kcpReceiveBuffer).subspan(1));
    }
}

void KcpConnection::HandleMessage(KcpHeader header, ByteView content)
{
    if (header == KcpHeader::Ping)
    {
        // Measured from the latest ping sent. The field is atomic because PingTime() reads it
        // without the lock.
        _pingTime = Now() - _lastPingTime;
    }
    else if (header == KcpHeader::Disconnect)
    {
        _logger->LogTrace("KCP: received disconnect message");
        End();
    }
    else if (Connected() == (header == KcpHeader::Handshake))
    {
        // The two sides are equal in just two cases: a second handshake after authentication, or
        // something other than a handshake before it. Past this branch the header suits the state;
        // one without a branch below, such as Batch, is ignored.
        EndWithWarning("KCP: received invalid header {0} while {1}. Disconnecting the connection.", ToString(header),
                       Connected() ? "Authenticated" : "Connected");
    }
    else if (header == KcpHeader::Handshake)
    {
        _logger->LogTrace("KCP: received handshake");
        _state = KcpState::Authenticated;
        _dueCallbacks.push_back(_callbacks.OnAuthenticated);
    }
    else if (header == KcpHeader::Data)
    {
        HandleReliableData(content);
    }
    else if (header == KcpHeader::Chunk || header == KcpHeader::CompressedChunk)
    {
        HandleReliableChunk(content, header == KcpHeader::CompressedChunk);
    }
}

void KcpConnection::HandleReliableData(ByteView content)
{
    _logger->LogTrace("HandleReliableData");
    if (content.empty())
        EndWithWarning("KCP: received empty Data message while Authenticated. Disconnecting the connection.");
    else
        Deliver({content.begin(), content.end()}, KcpChannel::Reliable, false);
}

void KcpConnection::HandleReliableChunk(ByteView content, bool compressed)
{
    _logger->LogTrace("HandleReliableChunk");
    // What Add throws for a contradictory chunk passes through here to Perform. Until the last
    // missing piece arrives, Add gives nothing and nothing is delivered.
    if (content.size() <= KcpChunkAssembler::CHUNK_HEADER_SIZE)
        EndWithWarning("KCP: received empty Chunk message while Authenticated. Disconnecting the connection.");
    else if (auto body = _chunks.Add(content))
        Deliver(std::move(*body), KcpChannel::Reliable, compressed);
}

void KcpConnection::Deliver(Bytes body, KcpChannel channel, bool compressed)
{
    // The raw this stays valid because Perform holds a reference while it makes the callbacks. The
    // lambda is mutable so that the body can be moved out, which suits a callback made once.
    _dueCallbacks.push_back([this, body = std::move(body), channel, compressed]() mutable {
        _callbacks.OnData(std::move(body), channel, compressed);
    });
}

}
