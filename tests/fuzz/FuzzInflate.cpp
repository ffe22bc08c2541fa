/*
 * Feeds arbitrary bytes to the decompressors and checks that they either expand within the limit
 * or refuse with a CompressionError. The input is first expanded as it is, then compressed and
 * restored, and finally damaged in compressed form and expanded again.
 */
#include "Require.h"
#include "engine/net/Compression.h"
#include "vessra/core/transport/VessraMessageCompressor.h"

#include <algorithm>
#include <optional>

using Corvana::Vessra::VessraMessageCompressor;

namespace
{

/// Low enough for a short input to exceed.
constexpr std::size_t LIMIT = 64;

// Only a CompressionError counts as a refusal; another exception passes through and ends the run
// as a finding.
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

void CheckAnyBytes(Engine::ByteView bytes)
{
    const auto whole = ExpandedSize([&] { return Engine::Inflate(bytes); });
    const auto limited = ExpandedSize([&] { return Engine::Inflate(bytes, LIMIT); });
    // An empty optional compares less than any number, so input refused without a limit must be
    // refused with one too. A size of 64 is kept and 65 becomes a refusal.
    Testing::Require(limited == (whole <= LIMIT ? whole : std::nullopt), "the limit refuses exactly what exceeds it");
    Testing::Require(ExpandedSize([&] { return Engine::Gunzip(bytes, LIMIT); }) <= LIMIT, "gzip keeps the limit");
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Engine::ByteView input(data, size);
    CheckAnyBytes(input);

    VessraMessageCompressor compressor;
    const Engine::Bytes compressed = VessraMessageCompressor::Compress(input);
    Testing::Require(std::ranges::equal(compressor.Decompress(compressed), input), "compression loses nothing");
    const auto truncated = Engine::ByteView(compressed).first(compressed.size() - 1);
    Testing::Require(!ExpandedSize([&] { return compressor.Decompress(truncated); }), "a truncated stream is refused");

    // zlib gives the fuzzer no coverage to steer by, so sound streams are made here and then damaged.
    for (Engine::Bytes stream : {compressed, Engine::Gzip(input)})
    {
        // The first input byte picks the position, wrapped to the stream's length, and the second
        // the bits to flip. The loop works on copies, so compressed itself stays whole.
        if (size >= 2)
            stream[input[0] % stream.size()] ^= input[1];
        CheckAnyBytes(stream);
    }
    return 0;
}
