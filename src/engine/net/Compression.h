#pragma once

#include "engine/core/Bytes.h"

#include <cstddef>
#include <stdexcept>

namespace Engine
{

/// Compressed data is damaged, cut short, or expands beyond the caller's limit.
class CompressionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t MAX_INFLATED_BYTES = 16 * 1024 * 1024;

/// Raw DEFLATE data (RFC 1951) with no wrapper, made at the fastest level.
Bytes Deflate(ByteView data);

/// Reads raw DEFLATE data; bytes after its last block are ignored. Throws `CompressionError`.
Bytes Inflate(ByteView data, std::size_t maxBytes = MAX_INFLATED_BYTES);

/// The same, replacing the contents of `output` and reusing its memory.
void InflateInto(Bytes& output, ByteView data, std::size_t maxBytes = MAX_INFLATED_BYTES);

/// A gzip file (RFC 1952). It holds no time stamp, so equal data gives equal bytes.
Bytes Gzip(ByteView data);

/// Reads every member of a gzip file and verifies their checksums. Throws `CompressionError`.
Bytes Gunzip(ByteView data, std::size_t maxBytes = MAX_INFLATED_BYTES);

}
