#pragma once

#include "engine/core/Bytes.h"

namespace Corvana::Vessra
{

/// Raw DEFLATE for encoded messages.
class VessraMessageCompressor
{
public:
    static Engine::Bytes Compress(Engine::ByteView msgData);

    /// The result is valid until the next call, so one thread decompresses at a time. Throws `Engine::CompressionError`
    /// for data that is damaged, cut short or larger than 16 MiB when inflated.
    Engine::ByteView Decompress(Engine::ByteView compressed);

private:
    Engine::Bytes _decompressionBuffer;
};

}
