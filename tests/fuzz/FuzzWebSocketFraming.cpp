#include "Require.h"
#include "engine/net/Compression.h"
#include "vessra/core/message/MessagePackException.h"
#include "vessra/core/transport/websocket/WebSocketFraming.h"

using namespace Corvana::Vessra;

namespace
{

bool HoldsRecord(Engine::ByteView message)
{
    try
    {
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

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Engine::ByteView message(data, size);
    const bool holdsRecord = HoldsRecord(message);
    if (size > 0 && data[0] != 0xAA)
        Testing::Require(HoldsRecord(WebSocketFraming::Compressed(message)) == holdsRecord,
                         "a compressed message reads like the plain one");
    return 0;
}
