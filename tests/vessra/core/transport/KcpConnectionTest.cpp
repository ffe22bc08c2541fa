/*
 * Drives a KcpConnection through a fake socket and a clock that moves only when a test moves it,
 * so timeouts are exact and nothing waits. A real KCP engine plays the server's receiving side:
 * Sent feeds it the client's datagrams and returns the messages it puts together. In the other
 * direction the fake socket delivers messages through Arrive, or raw datagrams through its waiting
 * list. Tests begin with Create, Open or Authenticate, each of which builds on the one before and
 * replaces the earlier connection.
 */
#include "vessra/core/transport/kcp/KcpConnection.h"

#include "support/FakeDatagramSocket.h"
#include "support/InstalledServices.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Corvana::Vessra
{
namespace
{

using namespace std::chrono_literals;
using Engine::Bytes;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

Bytes operator+(Bytes left, const Bytes& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

class KcpConnectionTest : public testing::Test
{
protected:
    const Testing::InstalledServices services;

    // Starts over with a new socket, server engine and connection, and sets disconnects to zero.
    // The log, the clock and bodies carry on, so a test that calls this twice sees what both
    // connections left there.
    void Create()
    {
        socket = std::make_shared<Testing::FakeDatagramSocket>();
        // What the server's engine puts out arrives only when a test flushes it.
        server.emplace(Engine::KcpSettings{}, [this](Engine::ByteView segments) {
            // The leading 1 is the channel byte of reliable datagrams; unreliable ones start with
            // 2.
            socket->waiting.push_back(Bytes{1} + Bytes(segments.begin(), segments.end()));
        });
        disconnects = 0;
        connection = std::make_shared<KcpConnection>(
            KcpConnection::Callbacks{
                [] {}, [this](Bytes body, KcpChannel, bool compressed) { bodies.emplace_back(body, compressed); },
                [this] {
                    // This would deadlock if the callback were made under the lock.
                    connection->Disconnect();
                    ++disconnects;
                }},
            socket, [this] { return now; });
        connection->Connect("host", 1, 3000ms, 5000ms);
    }

    void Open()
    {
        Create();
        socket->finishConnect(true);
    }

    // Plays the server's answer to the handshake, then takes the client's own handshake out of the
    // way, so that later calls to Sent show only what came after it.
    void Authenticate()
    {
        Open();
        Arrive({1});
        ASSERT_TRUE(connection->Connected());
        ASSERT_THAT(Sent(), ElementsAre(Bytes{1}));
    }

    void Arrive(const Bytes& message)
    {
        socket->ArriveReliably(message);
        connection->TickIncoming();
    }

    // Moves in steps of 100ms with a tick after each, as a running game would. A span that is no
    // multiple of 100ms is rounded up: 250ms takes three steps.
    void Pass(KcpConnection::Duration span)
    {
        for (const auto end = now + span; now < end;)
        {
            now += 100ms;
            connection->Tick();
        }
    }

    /// The reliable messages that have left since the last call.
    std::vector<Bytes> Sent()
    {
        // Each call costs 10ms of test time, which a test that counts towards a timeout has to
        // allow for.
        now += 10ms;
        connection->TickOutgoing();
        for (const Bytes& datagram : std::exchange(socket->sent, {}))
        {
            EXPECT_EQ(datagram.at(0), 1);
            EXPECT_LE(datagram.size(), 1200);
            // The fake socket spoke for the server, so what acknowledges its messages is left out.
            Engine::ByteView segments = Engine::ByteView(datagram).subspan(1);
            while (auto segment = Engine::KcpSegment::Read(segments))
            {
                Bytes alone;
                // This field acknowledges every number below it, so zero acknowledges nothing.
                segment->firstUnacknowledged = 0;
                segment->AppendTo(alone);
                server->Input(alone, 0);
            }
        }
        std::vector<Bytes> messages;
        for (Bytes message; server->Receive(message);)
            messages.push_back(message);
        return messages;
    }

    Testing::LogCapture log;
    KcpConnection::Duration now{777};
    std::shared_ptr<Testing::FakeDatagramSocket> socket;
    std::optional<Engine::KcpEngine> server;
    std::shared_ptr<KcpConnection> connection;
    std::vector<std::pair<Bytes, bool>> bodies;
    int disconnects = 0;
};

TEST_F(KcpConnectionTest, OpensWithAHandshakeDatagram)
{
    Open();
    // A KCP header of 24 bytes. Its last four give the length, 1, of the handshake message that
    // follows. The time field is zero although the test clock started at 777ms, so the engine's
    // time does not come straight from that clock.
    const Bytes header{0, 0, 0, 0, 81, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_THAT(socket->sent, ElementsAre(Bytes{1} + header + Bytes{1}));
    EXPECT_FALSE(connection->Connected());
}

TEST_F(KcpConnectionTest, CutsBodiesIntoChunksFrom1176Bytes)
{
    Authenticate();
    // 1175 bytes still travel whole. 1176 become chunks of 1171 and 5, and 2342 become two full
    // ones. The last size would need 256 chunks, more than the one-byte count can express, so it
    // is logged and dropped without ending the connection.
    for (const std::size_t size : {1175, 1176, 2342, 255 * 1171 + 1})
        connection->SendData(Bytes(size, 9), KcpChannel::Reliable);
    const Bytes piece(1171, 9);
    EXPECT_THAT(Sent(),
                ElementsAre(Bytes{3} + Bytes(1175, 9), Bytes{5, 1, 0, 2} + piece, Bytes{5, 1, 1, 2} + Bytes(5, 9),
                            Bytes{5, 2, 0, 2} + piece, Bytes{5, 2, 1, 2} + piece));
    EXPECT_TRUE(log.Contains("needs more than 255 chunks"));
}

TEST_F(KcpConnectionTest, SplitsBatchesAndGivesAnOversizedItemItsLength)
{
    Authenticate();
    const Bytes item(500, 4), sized = Bytes{0xF4, 1, 0} + item;
    // 500 is 0x01F4, hence F4 01 00. Two sized items and the marker make 1007 bytes, and a third
    // would bring that to 1510, so it starts a new batch. The fourth item is too large for any
    // batch and leaves as a request of its own, with the length 1172 + 4 = 1176, or 0x0498. The
    // last item goes after it, so the order is kept.
    connection->SendBatchReliable({item, item, item, Bytes{6} + Bytes(1172, 9), {4, 0x80}});
    EXPECT_THAT(Sent(), ElementsAre(Bytes{7} + sized + sized, Bytes{7} + sized,
                                    Bytes{5, 1, 0, 2, 6, 0x98, 4, 0, 0} + Bytes(1166, 9),
                                    Bytes{5, 1, 1, 2} + Bytes(6, 9), Bytes{7, 2, 0, 0, 4, 0x80}));
}

TEST_F(KcpConnectionTest, CarriesUnreliableBodiesThatFitOneDatagram)
{
    Authenticate();
    connection->SendData(Bytes{8}, KcpChannel::Unreliable);
    // One byte too many: unreliable bodies are not chunked, so this one is not sent at all.
    connection->SendData(Bytes(1176), KcpChannel::Unreliable);
    EXPECT_THAT(socket->sent, ElementsAre(Bytes{2, 8}));

    socket->waiting.push_back({2, 5, 0});
    connection->TickIncoming();
    EXPECT_THAT(bodies, ElementsAre(Pair(Bytes{5, 0}, false)));
}

TEST_F(KcpConnectionTest, JoinsChunksByIndexAndCountsEachOnce)
{
    Authenticate();
    const Bytes first(1171, 1), second(1171, 2), third(10, 3);
    // The repeated middle chunk must count once. Otherwise three copies would pass for a complete
    // message of three chunks.
    for (int copies = 0; copies < 3; ++copies)
        Arrive(Bytes{6, 9, 1, 3} + second);
    Arrive(Bytes{6, 9, 2, 3} + third);
    EXPECT_THAT(bodies, IsEmpty());
    Arrive(Bytes{6, 9, 0, 3} + first);
    // The joined body gets a fresh header with the payload's length, 1171 + 1171 + 10 = 2352, or
    // 0x0930. The marker is 5 even though the chunks were compressed; the flag passed beside the
    // body says so instead.
    EXPECT_THAT(bodies, ElementsAre(Pair(Bytes{5, 0x30, 9, 0, 0} + first + second + third, true)));
}

TEST_F(KcpConnectionTest, EndsWhenTheServerBreaksTheProtocol)
{
    // Each case gets a new connection and must end it with exactly one callback, the given log
    // line and a farewell message of {4}. In the size case, 1176 bytes with 24 of header and one
    // for the channel make 1201, one over the limit. The last case also shows that data after a
    // disconnect message is not delivered.
    const std::pair<std::vector<Bytes>, const char*> cases[] = {
        {{{3, 5}}, "invalid header Data while Connected"},
        {{{99}}, "invalid header 99 while Connected"},
        {{{1}, {1}}, "invalid header Handshake while Authenticated"},
        {{{1}, {3}}, "empty Data message"},
        {{{1}, {5, 1, 0, 1}}, "empty Chunk message"},
        {{{1}, {5, 1, 2, 2, 0}}, "chunk 2 of 2 does not belong"},
        {{{1}, {5, 1, 0, 2, 0}, {5, 1, 200, 255, 0}}, "chunk 200 of 255 does not belong to a message of 2"},
        {{{1}, Bytes(1176, 3)}, "message of size 1201 does not fit"},
        {{{1}, {4}, {3, 5}}, "received disconnect message"},
    };
    for (const auto& [messages, line] : cases)
    {
        Open();
        for (const Bytes& message : messages)
            Arrive(message);
        EXPECT_EQ(disconnects, 1) << line;
        EXPECT_TRUE(log.Contains(line)) << line;
        EXPECT_EQ(Sent().back(), Bytes{4}) << line;
    }
    EXPECT_THAT(bodies, IsEmpty());
}

TEST_F(KcpConnectionTest, WaitsFiveSecondsForTheHandshakeAndThreeAfterIt)
{
    Open();
    Pass(4900ms);
    EXPECT_EQ(disconnects, 0);
    Pass(100ms);
    EXPECT_EQ(disconnects, 1);

    Authenticate();
    Pass(2500ms);
    // Two pings in 2.5 seconds, as they go out a second apart.
    EXPECT_THAT(Sent(), ElementsAre(Bytes{2}, Bytes{2}));
    socket->waiting.push_back({9});
    // The bad datagram is read at the first step, so 2900ms of silence have passed at the end of
    // this call. The 200ms below carry it over the limit of three seconds.
    Pass(3000ms);
    EXPECT_EQ(disconnects, 0) << "even a bad datagram shows life";
    Pass(200ms);
    EXPECT_EQ(disconnects, 1);
}

TEST_F(KcpConnectionTest, AcknowledgementsDoNotStandInForTheHandshakesAnswer)
{
    // The server's engine acknowledges the handshake and every ping. The server answers the handshake at the last
    // moment, or never; each time the socket takes two seconds to open, and the second connection starts after the
    // first one has given up.
    for (const bool answers : {false, true})
    {
        Create();
        Pass(2s);
        socket->finishConnect(true);
        // The five seconds count from here and not from Connect, which was two seconds earlier.
        const auto opened = now;
        std::size_t acknowledgements = 0;
        while (now < opened + 4800ms)
        {
            Pass(100ms);
            EXPECT_THAT(Sent(), testing::Each(testing::AnyOf(Bytes{1}, Bytes{2})));
            server->Flush(static_cast<std::uint32_t>(now.count()));
            acknowledgements += socket->waiting.size();
        }
        EXPECT_GE(acknowledgements, 5u);
        EXPECT_EQ(disconnects, 0);

        // Each round above took 110ms, so the clock is set by hand to bring the single step below
        // to exactly 5000ms.
        now = opened + 4900ms;
        if (answers)
            socket->ArriveReliably(Bytes{1});
        Pass(100ms);
        EXPECT_EQ(connection->Connected(), answers) << answers;
        EXPECT_EQ(disconnects, answers ? 0 : 1) << answers;
    }
    EXPECT_THAT(log.Warnings(), Contains(HasSubstr("not receiving any message for 5000ms")).Times(1));
}

TEST_F(KcpConnectionTest, PingsBeforeGivingUpAfterASuspension)
{
    Authenticate();
    // The clock jumps without a tick, as when the process was suspended. The silence is far over
    // the limit, but the connection must first get a chance to ping and hear back.
    now += 60s;
    Pass(1500ms);
    EXPECT_EQ(disconnects, 0);
    Arrive({2});
    // Measured from the latest ping: the first left 100ms after the jump and the second 1100ms
    // after it, 400ms before this answer.
    EXPECT_EQ(connection->PingTime(), 400ms);

    // After a gap this long there is no second chance, and the first tick ends the connection.
    now += 298s;
    Pass(100ms);
    EXPECT_EQ(disconnects, 1);
}

TEST_F(KcpConnectionTest, EndsOnADeadLinkAndOnOverload)
{
    Authenticate();
    // Sent is not called here, so the server's engine sees nothing and acknowledges nothing. The
    // message that arrives each second holds off the silence timeout and leaves the missing
    // acknowledgements as the only reason to end.
    for (int second = 0; second < 600 && disconnects == 0; ++second)
    {
        socket->ArriveReliably(Bytes{2});
        Pass(1s);
    }
    EXPECT_THAT(log.Warnings(), Contains(HasSubstr("retransmitted 40 times without ack")));

    Authenticate();
    // No outgoing tick runs in this loop, so all 10,000 messages stay in the send queue. The total
    // in the log is one higher than the two queues it names.
    for (int i = 0; i < 10'000; ++i)
        connection->SendData(Bytes{4}, KcpChannel::Reliable);
    connection->TickIncoming();
    EXPECT_EQ(disconnects, 1);
    EXPECT_THAT(log.Warnings(), Contains(HasSubstr("Queue total 10001>10000. rcv_queue=0 snd_queue=10000")));
}

TEST_F(KcpConnectionTest, ReportsAFailedSocketOnce)
{
    Authenticate();
    socket->failsToSend = true;
    connection->SendData(Bytes{4}, KcpChannel::Reliable);
    // Two ticks meet the failing socket, yet the callback must come only once.
    Pass(200ms);
    EXPECT_EQ(disconnects, 1);

    Create();
    socket->finishConnect(false);
    EXPECT_EQ(disconnects, 1);
}

TEST_F(KcpConnectionTest, ADisconnectWhileTheNameIsResolvedCancelsTheAttempt)
{
    Create();
    // There is nothing to disconnect yet, hence false. The socket's late success must then send no
    // handshake and make no callback.
    EXPECT_FALSE(connection->Disconnect());
    socket->finishConnect(true);
    EXPECT_THAT(socket->sent, IsEmpty());
    EXPECT_EQ(disconnects, 0);
}

}
}
