/*
 * Pins down the byte layouts of KCP bodies and WebSocket messages, plain, compressed and batched.
 * Client code and backend code are each compared with the same literal bytes, and a test reads
 * with one side what the other side would send. Requests and responses count their lengths
 * differently over KCP, so they have separate tests.
 */
#include "backend/Framing.h"

#include "vessra/core/transport/kcp/KcpProtocol.h"
#include "vessra/core/transport/websocket/WebSocketFraming.h"

#include <gmock/gmock.h>

// Bytes worked out by hand, held against both the client and the backend, so that they cannot share a mistake.

namespace Corvana::Vessra
{
namespace
{

using Engine::Bytes;

/// {"t": "a"}, and the same as a stored DEFLATE block.
const Bytes ENVELOPE{0x81, 0xA1, 't', 0xA1, 'a'};
// A final stored block: length 5 in two bytes, low byte first, then its complement 0xFFFA, then
// the five bytes unchanged.
const Bytes DEFLATED{0x01, 5, 0, 0xFA, 0xFF, 0x81, 0xA1, 't', 0xA1, 'a'};

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes whole;
    for (const Bytes& part : parts)
        whole.insert(whole.end(), part.begin(), part.end());
    return whole;
}

TEST(KcpFraming, ARequestsLengthCountsItself)
{
    // The length covers its own four bytes and the payload, but not the leading marker: 4 + 5 = 9
    // for the plain body and 4 + 10 = 14 for the compressed one.
    const Bytes plain = Join({{4, 9, 0, 0, 0}, ENVELOPE}), compressed = Join({{6, 14, 0, 0, 0}, DEFLATED});
    EXPECT_EQ(KcpBody::RequestOf(KcpBody::BatchItem(ENVELOPE, false)), plain);
    EXPECT_EQ(KcpBody::RequestOf(KcpBody::BatchItem(DEFLATED, true)), compressed);

    EXPECT_EQ(Backend::ReadKcpBody(plain).type, "a");
    EXPECT_EQ(Backend::ReadKcpBody(compressed).type, "a");
    EXPECT_ANY_THROW(Backend::ReadKcpBody(Join({{4, 5, 0, 0, 0}, ENVELOPE})));
    // Batch items have three length bytes, and here the marker is counted: 1 + 5 = 6 and 1 + 10 =
    // 11.
    EXPECT_EQ(Backend::ReadKcpBatch(Join({{6, 0, 0, 4}, ENVELOPE, {11, 0, 0, 6}, DEFLATED})).size(), 2);
}

TEST(KcpFraming, AResponsesLengthCountsThePayloadAlone)
{
    EXPECT_EQ(Backend::WriteKcpBody({ENVELOPE}), Join({{5, 5, 0, 0, 0}, ENVELOPE}));
    EXPECT_EQ(Backend::WriteKcpBody({DEFLATED, true}), Join({{7, 10, 0, 0, 0}, DEFLATED}));

    const Bytes padded = Join({{5, 5, 0, 0, 0}, ENVELOPE, {0xFF, 0xFF}});
    EXPECT_THAT(KcpBody::ResponsePayload(padded).value(), testing::ElementsAreArray(ENVELOPE));
    // In turn: a lone marker, a header one byte short, a length of 2 with one byte present, and a
    // length far beyond the data.
    for (const Bytes& bad : {Bytes{5}, {5, 0, 0, 0}, {5, 2, 0, 0, 0, 0x80}, {5, 0xFF, 0xFF, 0xFF, 0xFF, 0x80}})
        EXPECT_FALSE(KcpBody::ResponsePayload(bad));
}

TEST(WebSocketFraming, ABatchGivesEachItemThreeLengthBytes)
{
    const Bytes small(10, 1), medium(300, 2), large(70'000, 3);
    EXPECT_TRUE(WebSocketFraming::Batch({small, medium, large}) ==
                Join({{0xAA, 0xBC, 0x0A, 0, 0}, small, {0x2C, 1, 0}, medium, {0x70, 0x11, 1}, large}));
    // 1 << 24 is the first size that three length bytes cannot hold.
    EXPECT_ANY_THROW(WebSocketFraming::Batch({Bytes(1 << 24)}));

    const Bytes batch = Join({{0xAA, 0xBC, 5, 0, 0}, ENVELOPE, {12, 0, 0, 0xAA, 0xBB}, DEFLATED});
    EXPECT_EQ(Backend::ReadWebSocketMessage(batch).size(), 2);
    VessraMessageCompressor compressor;
    EXPECT_EQ(WebSocketFraming::ReadMessage(batch, compressor), nullptr) << "batches go to the server only";
}

TEST(WebSocketFraming, TwoBytesMarkACompressedMessage)
{
    const Bytes marked = Join({{0xAA, 0xBB}, DEFLATED});
    EXPECT_EQ(Backend::WriteWebSocketMessage({DEFLATED, true}), marked);

    VessraMessageCompressor compressor;
    for (const Bytes& message : {ENVELOPE, marked, WebSocketFraming::Compressed(ENVELOPE)})
        EXPECT_EQ(WebSocketFraming::ReadMessage(message, compressor)->SafeGetString("t"), "a");
}

}
}
