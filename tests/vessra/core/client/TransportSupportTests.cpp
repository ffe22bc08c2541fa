/*
 * Checks three helpers around the transports: the byte order of written lengths, the reuse of the
 * decompression buffer and the release of a stop source.
 */
#include "engine/net/Compression.h"
#include "vessra/core/client/CancellationTokenHelper.h"
#include "vessra/core/transport/BytesUtil.h"
#include "vessra/core/transport/VessraMessageCompressor.h"

#include <gmock/gmock.h>

using namespace Corvana::Vessra;

TEST(BytesUtil, WritesLengthsLeastSignificantByteFirst)
{
    Engine::Bytes buffer(8, 0xEE);
    BytesUtil::WriteInt(buffer, 0, 0x01020304);
    // 70000 is 0x011170, so its bytes come out as 70 11 01; the 7F above them is dropped and the
    // last byte stays untouched.
    BytesUtil::WriteInt3(buffer, 4, 0x7F000000 + 70000);
    EXPECT_THAT(buffer, testing::ElementsAre(4, 3, 2, 1, 0x70, 0x11, 0x01, 0xEE));
}

TEST(VessraMessageCompressor, ReusesItsBufferAndRecoversFromABadMessage)
{
    VessraMessageCompressor compressor;
    const Engine::Bytes large = VessraMessageCompressor::Compress(Engine::Bytes(30'000, 7));
    const Engine::ByteView first = compressor.Decompress(large);
    EXPECT_EQ(first.size(), 30'000u);

    EXPECT_THROW(compressor.Decompress(Engine::ByteView(large).first(10)), Engine::CompressionError);
    const Engine::ByteView second = compressor.Decompress(VessraMessageCompressor::Compress(Engine::AsBytes("small")));
    EXPECT_EQ(Engine::AsText(second), "small");
    // The same address means that a later call overwrites the view an earlier one returned.
    EXPECT_EQ(second.data(), first.data());

    // One byte over 16 MiB is refused.
    const Engine::Bytes bomb = VessraMessageCompressor::Compress(Engine::Bytes(16 * 1024 * 1024 + 1));
    EXPECT_THROW(compressor.Decompress(bomb), Engine::CompressionError);
}

TEST(CancellationTokenHelper, EmptiesTheVariableAndCancelsOnlyOnRequest)
{
    for (const bool cancel : {false, true})
    {
        std::optional<std::stop_source> source(std::in_place);
        const std::stop_token token = source->get_token();
        CancellationTokenHelper::Dispose(source, cancel);
        // The variable is already empty, so this cancels nothing and the token shows only what
        // `Dispose` did.
        CancellationTokenHelper::CancelAndDispose(source);
        EXPECT_EQ(token.stop_requested(), cancel);
    }
}
