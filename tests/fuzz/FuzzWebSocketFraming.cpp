/*
 * Checks that a WebSocket message gives the same verdict, record or no record, whether it comes
 * plain or wrapped as a compressed one. The input is read as it stands, then wrapped by `Stored`
 * and read again.
 */
#include "Require.h"
#include "engine/net/Compression.h"
#include "engine/net/LittleEndian.h"
#include "vessra/core/message/MessagePackException.h"
#include "vessra/core/transport/websocket/WebSocketFraming.h"

using namespace Corvana::Vessra;

namespace
{

bool HoldsRecord(Engine::ByteView message)
{
    try
    {
        // A new compressor for each message keeps one reading from affecting the next.
        VessraMessageCompressor compressor;
        return WebSocketFraming::ReadMessage(message, compressor) != nullptr;
    }
    catch (const MessagePackException&)
    {
        return false;
    }
    catch (const Engine::CompressionError&)
    {
        return false;
    }
}

/// A compressed message of one stored DEFLATE block, which is far quicker to make than a real one.
Engine::Bytes Stored(Engine::ByteView content)
{
    Engine::Bytes message{0xAA, 0xBB, 1};
    Engine::AppendLittleEndian(message, content.size(), 2);
    // A stored block gives its length and then the complement of it, two bytes each: three bytes
    // of content give 03 00 FC FF. Longer content than 0xFFFF would not fit, hence the limit in
    // the caller.
    Engine::AppendLittleEndian(message, ~content.size(), 2);
    message.insert(message.end(), content.begin(), content.end());
    return message;
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Engine::ByteView message(data, size);
    const bool holdsRecord = HoldsRecord(message);
    if (size > 0 && size <= 0xFFFF && data[0] != 0xAA)
        Testing::Require(HoldsRecord(Stored(message)) == holdsRecord, "a compressed message reads like the plain one");
    return 0;
}
