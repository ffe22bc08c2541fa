/*
 * Sends data through raw deflate and gzip and back, and checks that cut, damaged or oversized
 * input ends in an error and not in a partial result.
 */
#include "engine/net/Compression.h"

#include <gtest/gtest.h>

#include <random>

namespace Engine
{
namespace
{

// The fixed seed gives the same bytes on every run.
Bytes Noise(std::size_t size)
{
    std::mt19937 random(7);
    Bytes data(size);
    std::ranges::generate(data, [&] { return static_cast<std::uint8_t>(random()); });
    return data;
}

TEST(Compression, RestoresEmptyRepetitiveAndIncompressibleData)
{
    for (const Bytes& data : {Bytes{}, Bytes{1}, Bytes(1024, 'a'), Bytes(300'000, 'a'), Noise(70'000)})
    {
        EXPECT_EQ(Inflate(Deflate(data)), data) << data.size();
        EXPECT_EQ(Gunzip(Gzip(data)), data) << data.size();
    }
}

TEST(Compression, DeflateHasNoWrapper)
{
    // A stored block carries its text uncompressed after the length 2 and the complement of that
    // length, so it can be written by hand.
    const Bytes storedBlock{0x01, 0x02, 0x00, 0xFD, 0xFF, 'h', 'i'};
    EXPECT_EQ(Inflate(storedBlock), ToBytes("hi"));
    EXPECT_THROW(Gunzip(storedBlock), CompressionError);
    EXPECT_THROW(Inflate(Gzip(storedBlock)), CompressionError);
}

TEST(Compression, RefusesDataCutAtAnyByte)
{
    const auto deflated = Deflate(Noise(200));
    // Starts at 0, so empty input has to be refused as well.
    for (std::size_t size = 0; size < deflated.size(); ++size)
        EXPECT_THROW(Inflate(ByteView(deflated).first(size)), CompressionError) << size;

    const auto gzipped = Gzip(Noise(200));
    for (std::size_t size = 0; size < gzipped.size(); ++size)
        EXPECT_THROW(Gunzip(ByteView(gzipped).first(size)), CompressionError) << size;
}

TEST(Compression, StopsAtTheLimit)
{
    const Bytes data(5000, 0);
    // The limit is inclusive: 5000 bytes fit into 5000, but not into 4999.
    EXPECT_EQ(Inflate(Deflate(data), 5000), data);
    EXPECT_THROW(Inflate(Deflate(data), 4999), CompressionError);
    EXPECT_THROW(Gunzip(Gzip(Bytes(MAX_INFLATED_BYTES + 1, 0))), CompressionError);
}

TEST(Compression, GunzipJoinsMembersAndChecksEach)
{
    auto file = Gzip(AsBytes("one "));
    std::ranges::copy(Gzip(AsBytes("two")), std::back_inserter(file));
    EXPECT_EQ(Gunzip(file), ToBytes("one two"));

    // A gzip member ends in a four-byte checksum and a four-byte length, so the sixth byte from
    // the end belongs to the checksum of the second member.
    file[file.size() - 6] ^= 1;
    EXPECT_THROW(Gunzip(file), CompressionError);
}

}
}
