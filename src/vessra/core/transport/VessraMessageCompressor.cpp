#include "vessra/core/transport/VessraMessageCompressor.h"

#include "engine/net/Compression.h"

namespace Corvana::Vessra
{

Engine::Bytes VessraMessageCompressor::Compress(Engine::ByteView msgData)
{
    return Engine::Deflate(msgData);
}

Engine::ByteView VessraMessageCompressor::Decompress(Engine::ByteView compressed)
{
    Engine::InflateInto(_decompressionBuffer, compressed);
    return _decompressionBuffer;
}

}
