/*
 * Turns the bytes of WebSocket and KCP messages into requests, and envelopes into bytes. Both
 * wires share Unpack for the envelope and ReadBatch for grouped messages, and differ in how they
 * mark compression and length. On the way out, Payload::Pack encodes and perhaps compresses, and
 * the two writers put their own header in front.
 */
#include "backend/Framing.h"

#include "engine/core/Errors.h"
#include "engine/net/Compression.h"
#include "engine/net/LittleEndian.h"

namespace Backend
{

using Engine::Bytes;
using Engine::ByteView;
using Engine::FormatException;

namespace
{

// Measured on the MessagePack form, before compression; exactly 4096 bytes already qualifies.
constexpr std::size_t MIN_BYTES_TO_COMPRESS = 4096;

// An envelope that is a MessagePack map never begins with 0xAA, which is the code of a short
// string, so the marker cannot be mistaken for one.
constexpr std::uint8_t MARKER = 0xAA, COMPRESSED = 0xBB, BATCH = 0xBC;
constexpr std::uint8_t REQUEST = 4, RESPONSE = 5, COMPRESSED_REQUEST = 6, COMPRESSED_RESPONSE = 7;

/// Builds a document, but stops short of a nesting that would overflow the reader's stack.
class ShallowDocument : public nlohmann::detail::json_sax_dom_parser<Json>
{
public:
    using json_sax_dom_parser::json_sax_dom_parser;

    // These four hide the base's functions and do not override virtual ones, so the parser must be
    // given a ShallowDocument and not its base. Returning false makes sax_parse stop and return
    // false.
    bool start_object(std::size_t size) { return Descend() && json_sax_dom_parser::start_object(size); }
    bool start_array(std::size_t size) { return Descend() && json_sax_dom_parser::start_array(size); }
    bool end_object() { return Ascend() && json_sax_dom_parser::end_object(); }
    bool end_array() { return Ascend() && json_sax_dom_parser::end_array(); }

private:
    bool Descend() { return ++_depth <= Engine::MAX_JSON_DEPTH; }
    bool Ascend() { return --_depth >= 0; }

    int _depth = 0;
};

Request Unpack(ByteView payload, bool compressed, Wire wire)
{
    const Bytes bytes = compressed ? Engine::Inflate(payload) : Bytes(payload.begin(), payload.end());
    Json envelope;
    ShallowDocument document(envelope);
    if (!Json::sax_parse(bytes, &document, Json::input_format_t::msgpack))
        throw FormatException("The envelope is nested too deeply");
    Request request = Request::From(envelope, wire);
    request.compressed = compressed;
    return request;
}

// Each item is a three-byte little-endian length followed by that many bytes: 05 00 00 and five
// bytes take up eight. An empty batch gives no requests.
std::vector<Request> ReadBatch(ByteView items, Request (*readItem)(ByteView))
{
    std::vector<Request> requests;
    while (!items.empty())
    {
        // The size test comes first, since the subtraction would wrap around with fewer than three
        // bytes left.
        if (items.size() < 3 || Engine::ReadLittleEndian(items.first(3)) > items.size() - 3)
            throw FormatException("A batch ends inside an item");
        const ByteView item = items.subspan(3, Engine::ReadLittleEndian(items.first(3)));
        requests.push_back(readItem(item));
        requests.back().batched = true;
        items = items.subspan(3 + item.size());
    }
    return requests;
}

bool IsMarked(ByteView message, std::uint8_t kind)
{
    return message.size() >= 2 && message[0] == MARKER && message[1] == kind;
}

Request ReadWebSocketItem(ByteView item)
{
    const bool compressed = IsMarked(item, COMPRESSED);
    return Unpack(item.subspan(compressed ? 2 : 0), compressed, Wire::WebSocket);
}

// `prefix` counts the bytes before the envelope, op code included: five in a KCP body, which also
// has a length, and one in a batch, whose items are measured by ReadBatch.
Request ReadAfterOpCode(ByteView bytes, std::size_t prefix)
{
    if (bytes.size() < prefix || (bytes[0] != REQUEST && bytes[0] != COMPRESSED_REQUEST))
        throw FormatException("The message is not a request");
    return Unpack(bytes.subspan(prefix), bytes[0] == COMPRESSED_REQUEST, Wire::Kcp);
}

}

Payload Payload::Pack(const Json& envelope, bool mayCompress)
{
    Bytes bytes = Json::to_msgpack(envelope);
    if (mayCompress && bytes.size() >= MIN_BYTES_TO_COMPRESS)
        return {Engine::Deflate(bytes), true};
    return {std::move(bytes), false};
}

std::vector<Request> ReadWebSocketMessage(ByteView message)
{
    if (IsMarked(message, BATCH))
        return ReadBatch(message.subspan(2), ReadWebSocketItem);
    return {ReadWebSocketItem(message)};
}

Bytes WriteWebSocketMessage(const Payload& payload)
{
    Bytes message = payload.compressed ? Bytes{MARKER, COMPRESSED} : Bytes{};
    message.insert(message.end(), payload.bytes.begin(), payload.bytes.end());
    return message;
}

// For a 10-byte envelope the body is 15 bytes long and its length field must say 14.
Request ReadKcpBody(ByteView body)
{
    // A client's length counts its own four bytes.
    if (body.size() < 5 || Engine::ReadLittleEndian(body.subspan(1, 4)) != body.size() - 1)
        throw FormatException("The request's length is wrong");
    return ReadAfterOpCode(body, 5);
}

std::vector<Request> ReadKcpBatch(ByteView content)
{
    return ReadBatch(content, [](ByteView item) { return ReadAfterOpCode(item, 1); });
}

Bytes WriteKcpBody(const Payload& payload)
{
    Bytes body{payload.compressed ? COMPRESSED_RESPONSE : RESPONSE};
    // Unlike a client's, this length counts the payload alone: 10 bytes of payload are written as
    // 10.
    Engine::AppendLittleEndian(body, payload.bytes.size(), 4);
    body.insert(body.end(), payload.bytes.begin(), payload.bytes.end());
    return body;
}

}
