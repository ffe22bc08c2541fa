/*
 * Compresses and expands whole buffers in memory with zlib, as raw DEFLATE or as gzip. Both
 * formats go through the same two functions, Compress and Expand, and the window value passed in
 * picks the wrapper. Each call has its own stream, with a guard that ends it on return or throw.
 * Expansion grows the output in steps up to the caller's limit, so a small input cannot claim
 * unbounded memory.
 */
#include "engine/net/Compression.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

namespace Engine
{
namespace
{

// zlib chooses the wrapper by the sign and range of the window size.
constexpr int RAW_WINDOW = -MAX_WBITS;
// Adding 16 asks zlib for the gzip wrapper, whose checksum it then writes and verifies itself.
constexpr int GZIP_WINDOW = MAX_WBITS + 16;
constexpr int MEMORY_LEVEL = 8;
constexpr std::size_t FIRST_BUFFER_BYTES = 1024;

// Half of what zlib's 32-bit counters hold, so that data which grows when compressed still fits them.
constexpr std::size_t MAX_STREAM_BYTES = std::numeric_limits<uInt>::max() / 2;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

z_stream StreamOver(ByteView data)
{
    if (data.size() > MAX_STREAM_BYTES)
        throw CompressionError("The data is too large");
    return {.next_in = data.data(), .avail_in = static_cast<uInt>(data.size())};
}

Bytes Compress(ByteView data, int level, int window)
{
    auto stream = StreamOver(data);
    if (deflateInit2(&stream, level, Z_DEFLATED, window, MEMORY_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::bad_alloc();
    const StreamGuard guard(&stream, deflateEnd);

    // deflateBound gives the worst case, so a single call with Z_FINISH has room to end the
    // stream.
    Bytes output(deflateBound(&stream, data.size()));
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw CompressionError("The data could not be compressed");
    output.resize(stream.total_out);
    return output;
}

// Recognises a further member by gzip's two magic bytes, so other trailing bytes end the reading
// instead of failing it.
bool AtGzipMember(const z_stream& stream)
{
    return stream.avail_in >= 2 && stream.next_in[0] == 0x1F && stream.next_in[1] == 0x8B;
}

void Expand(Bytes& output, ByteView data, std::size_t maxBytes, int window)
{
    auto stream = StreamOver(data);
    if (inflateInit2(&stream, window) != Z_OK)
        throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);

    // The cap keeps maxBytes + 1 from wrapping round and within the 32 bits of avail_out.
    maxBytes = std::min(maxBytes, MAX_STREAM_BYTES);
    output.clear();
    std::size_t size = 0;
    // With 100 bytes of input and a limit of 5000, the buffer grows to 1024, 2048, 4096 and then
    // 5001 bytes.
    for (;;)
    {
        // One byte of room past the limit tells data that fits exactly from data that does not.
        if (size == output.size())
            output.resize(std::min(std::max({size * 2, data.size() * 2, FIRST_BUFFER_BYTES}), maxBytes + 1));
        stream.next_out = output.data() + size;
        stream.avail_out = static_cast<uInt>(output.size() - size);

        // There is always room for output here, so Z_BUF_ERROR can only mean that the input ran
        // out.
        const int result = inflate(&stream, Z_NO_FLUSH);
        size = output.size() - stream.avail_out;
        if (size > maxBytes)
            throw CompressionError(fmt::format("The compressed data expands beyond {} bytes", maxBytes));

        if (result == Z_STREAM_END)
        {
            if (window != GZIP_WINDOW || !AtGzipMember(stream))
                break;
            // The reset keeps the input position, so the next member is read on from here and its
            // output appended. It zeroes zlib's totals, so size is counted from the buffer
            // instead.
            inflateReset(&stream);
        }
        else if (result == Z_BUF_ERROR)
            throw CompressionError("The compressed data is cut short");
        else if (result != Z_OK)
            throw CompressionError(
                fmt::format("The compressed data is damaged: {}", stream.msg ? stream.msg : zError(result)));
    }
    output.resize(size);
}

}

Bytes Deflate(ByteView data)
{
    return Compress(data, Z_BEST_SPEED, RAW_WINDOW);
}

Bytes Inflate(ByteView data, std::size_t maxBytes)
{
    Bytes output;
    InflateInto(output, data, maxBytes);
    return output;
}

void InflateInto(Bytes& output, ByteView data, std::size_t maxBytes)
{
    Expand(output, data, maxBytes, RAW_WINDOW);
}

Bytes Gzip(ByteView data)
{
    return Compress(data, Z_DEFAULT_COMPRESSION, GZIP_WINDOW);
}

Bytes Gunzip(ByteView data, std::size_t maxBytes)
{
    Bytes output;
    Expand(output, data, maxBytes, GZIP_WINDOW);
    return output;
}

}
