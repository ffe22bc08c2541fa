#include "Require.h"
#include "engine/net/Compression.h"
#include "vessra/core/transport/VessraMessageCompressor.h"

#include <algorithm>
#include <optional>

using Corvana::Vessra::VessraMessageCompressor;

namespace
{

/// Low enough for a short input to exceed.
constexpr std::size_t LIMIT = 4096;

template <typename Expand>
std::optional<std::size_t> ExpandedSize(Expand expand)
{
    try
    {
        return expand().size();
    }
    catch (const Engine::CompressionError&)
    {
        return std::nullopt;
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Engine::ByteView input(data, size);
    VessraMessageCompressor compressor;

    const auto whole = ExpandedSize([&] { return compressor.Decompress(input); });
    const auto limited = ExpandedSize([&] { return Engine::Inflate(input, LIMIT); });
    Testing::Require(limited == (whole <= LIMIT ? whole : std::nullopt), "the limit refuses exactly what exceeds it");
    Testing::Require(ExpandedSize([&] { return Engine::Gunzip(input, LIMIT); }) <= LIMIT, "gzip keeps the limit");

    const Engine::Bytes compressed = VessraMessageCompressor::Compress(input);
    Testing::Require(std::ranges::equal(compressor.Decompress(compressed), input), "compression loses nothing");
    const auto truncated = Engine::ByteView(compressed).first(compressed.size() - 1);
    Testing::Require(!ExpandedSize([&] { return compressor.Decompress(truncated); }), "a truncated stream is refused");
    return 0;
}
