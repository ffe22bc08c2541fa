#pragma once

#include "engine/core/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>

namespace Corvana::Vessra
{

/// Rebuilds the messages that the server sends in chunks. Pieces may come in any order, and repeats are ignored.
class KcpChunkAssembler
{
public:
    /// A chunk is a message id, an index, a count, and a piece of at most `CHUNK_DATA_SIZE` bytes.
    static constexpr std::size_t CHUNK_HEADER_SIZE = 3;
    static constexpr std::size_t CHUNK_DATA_SIZE = 1171;

    /// Gives the whole body, op-code and length included, when `chunk` was its last missing one. Throws
    /// `Engine::FormatException` for a chunk that is malformed or contradicts an earlier one.
    std::optional<Engine::Bytes> Add(Engine::ByteView chunk);

private:
    struct ChunkedMessageItem
    {
        std::uint8_t count;
        std::map<std::uint8_t, Engine::Bytes> pieces;
    };

    std::map<std::uint8_t, ChunkedMessageItem> _chunkedMessages;
};

}
