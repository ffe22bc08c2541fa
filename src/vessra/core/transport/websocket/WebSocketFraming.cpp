/*
 * Builds and reads the byte layouts of a WebSocket message. Compressed data follows a two-byte
 * header; a batch has a header of its own, then its items, each with its length in front. Reading
 * covers the plain and compressed forms, while batches are only built here.
 */
#include "vessra/core/transport/websocket/WebSocketFraming.h"

#include "engine/core/Errors.h"
#include "engine/net/LittleEndian.h"
#include "vessra/core/message/MessagePackDeserializer.h"

#include <algorithm>
#include <array>

namespace Corvana::Vessra::WebSocketFraming
{

using Engine::Bytes;
using Engine::ByteView;

namespace
{

constexpr std::array<std::uint8_t, HEADER_SIZE> COMPRESSED_HEADER = {0xAA, 0xBB};
constexpr std::array<std::uint8_t, HEADER_SIZE> BATCH_HEADER = {0xAA, 0xBC};

}

Bytes Compressed(ByteView encoded)
{
    Bytes message = VessraMessageCompressor::Compress(encoded);
    message.insert(message.begin(), COMPRESSED_HEADER.begin(), COMPRESSED_HEADER.end());
    return message;
}

Bytes Batch(const std::vector<Bytes>& items)
{
    Bytes message(BATCH_HEADER.begin(), BATCH_HEADER.end());
    for (const Bytes& item : items)
    {
        if (item.size() > MAX_BATCH_ITEM_SIZE)
            throw Engine::ArgumentException("A message is too long for a batch");
        // The length takes three bytes, lowest first: an item of 300 bytes is preceded by 2C 01
        // 00. The limit above, 16,777,215, is the largest length that fits.
        Engine::AppendLittleEndian(message, item.size(), 3);
        message.insert(message.end(), item.begin(), item.end());
    }
    return message;
}

VessraObjectPtr ReadMessage(ByteView message, VessraMessageCompressor& compressor)
{
    // The size is tested first because `first` needs that many bytes to be there.
    if (message.size() >= HEADER_SIZE && std::ranges::equal(message.first(HEADER_SIZE), COMPRESSED_HEADER))
        message = compressor.Decompress(message.subspan(HEADER_SIZE));
    return MessagePackDeserializer::Parse(message).Record();
}

}
