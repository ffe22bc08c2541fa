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
    /// for data that is damaged, cut short or larger than 16 MiB when inflated: a few kilobytes off the wire can
    /// inflate to gigabytes, and the buffer keeps the size of the largest message, so a limit far above any real
    /// message keeps damaged or hostile data from taking all memory.
    Engine::ByteView Decompress(Engine::ByteView compressed);

private:
    Engine::Bytes _decompressionBuffer;
};

}
