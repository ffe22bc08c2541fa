/*
 * Lets two engines talk through vectors of datagrams instead of sockets, with the time passed in
 * as a number, so that loss, delay, duplicates and wrapping counters can be staged exactly. A peer
 * collects the output of its engine; a flush hands that over, the other side takes it, and
 * draining moves finished messages to `received`. A full exchange therefore flushes the sender,
 * feeds the receiver, and then flushes the receiver to carry its acknowledgement back. A datagram
 * that a case does not pass on is lost.
 */
#include "engine/net/KcpEngine.h"

#include <gmock/gmock.h>

#include <map>
#include <random>

namespace Engine
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// An engine whose output is kept for the test to inspect or pass on.
struct Peer
{
    // The callback keeps `this`, so a moved or copied peer would go on writing to the old one. The
    // array of peers further down is fine because its elements are built in place.
    explicit Peer(const KcpSettings& settings = {})
        : engine(settings, [this](ByteView datagram) { sent.emplace_back(datagram.begin(), datagram.end()); })
    {
    }

    std::vector<Bytes> Flush(std::uint32_t now)
    {
        engine.Flush(now);
        return std::exchange(sent, {});
    }

    void Take(const std::vector<Bytes>& datagrams, std::uint32_t now)
    {
        for (const Bytes& datagram : datagrams)
            ASSERT_EQ(engine.Input(datagram, now), KcpResult::Ok);
    }

    void Drain()
    {
        for (Bytes message; engine.Receive(message);)
            received.push_back(message);
    }

    // Declared before the engine, so the list its callback writes to exists first and is destroyed
    // last.
    std::vector<Bytes> sent, received;
    KcpEngine engine;
};

Bytes Datagram(std::initializer_list<KcpSegment> segments)
{
    Bytes datagram;
    for (const KcpSegment& segment : segments)
        segment.AppendTo(datagram);
    return datagram;
}

KcpSegment First(ByteView datagram)
{
    return KcpSegment::Read(datagram).value();
}

TEST(KcpEngine, SpeaksTheStandardHeader)
{
    Peer sender({.conversation = 0x01020304}), receiver({.conversation = 0x01020304});
    sender.engine.Send(AsBytes("hi"));
    const auto push = sender.Flush(0x0A0B0C0D);
    // Numbers go out with the low byte first: conversation, command, fragments left, window (0, 16
    // is 4096), time, sequence, next expected sequence and length, then the payload.
    EXPECT_THAT(push, ElementsAre(Bytes{4, 3, 2, 1, 81, 0, 0, 16, 13, 12, 11, 10,  0,
                                        0, 0, 0, 0, 0,  0, 0, 2,  0,  0,  0,  'h', 'i'}));

    receiver.Take(push, 5);
    // The acknowledgement echoes the sender's time, not the receiver's 5, and expects sequence 1
    // next. Its window is 255 + 15 * 256 = 4095, as the message not yet received takes one place.
    EXPECT_THAT(receiver.Flush(5),
                ElementsAre(Bytes{4, 3, 2, 1, 82, 0, 255, 15, 13, 12, 11, 10, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(KcpEngine, CutsMessagesAtTheMtu)
{
    Peer peer;
    // A full datagram is 24 bytes of header and 1175 of payload, 1199 in all. 1176 bytes therefore
    // need a second segment for the last byte, and 127 * 1175 + 1 would need a 128th, which is
    // refused.
    peer.engine.Send(Bytes(1176));
    const auto datagrams = peer.Flush(0);
    ASSERT_EQ(datagrams.size(), 2);
    EXPECT_EQ(datagrams[0].size(), 1199);
    EXPECT_EQ(First(datagrams[0]).fragmentsLeft, 1);
    EXPECT_EQ(First(datagrams[1]).payload.size(), 1);
    EXPECT_EQ(peer.engine.Send(Bytes(127 * 1175 + 1)), KcpResult::TooLarge);
}

TEST(KcpEngine, DeliversOnceAndInOrderOverATerribleLinkWhileCountersWrap)
{
    for (unsigned seed = 0; seed < 6; ++seed)
    {
        std::mt19937 random(seed);
        const std::uint16_t window = seed % 2 ? 32 : 4096;
        // The sequence starts 128 below the 32-bit wrap, and the clock below starts 256 ms before
        // its own, so both pass zero early in the run.
        const KcpSettings settings{.sendWindow = window, .receiveWindow = window, .firstSequence = 0xFFFFFF80};
        Peer peers[] = {Peer(settings), Peer(settings)};

        std::vector<Bytes> messages;
        for (int i = 0; i < 300; ++i)
        {
            // The fill byte comes from the index, so neighbouring messages that changed places
            // would not compare equal.
            messages.emplace_back(random() % 3000, static_cast<std::uint8_t>(i));
            for (Peer& peer : peers)
                peer.engine.Send(messages.back());
        }

        // Datagrams under way, sorted by arrival time. Three in ten are doubled, three in ten
        // copies are lost, and the others take 0 to 199 ms, so later ones can overtake earlier
        // ones.
        std::multimap<std::uint32_t, std::pair<Peer*, Bytes>> travelling;
        for (std::uint32_t elapsed = 0; elapsed < 300'000; elapsed += 10)
        {
            const std::uint32_t now = 0xFFFFFF00 + elapsed;
            for (int side : {0, 1})
                for (const Bytes& datagram : peers[side].Flush(now))
                    for (int copies = random() % 10 < 3 ? 2 : 1; copies > 0; --copies)
                        if (random() % 10 >= 3)
                            travelling.emplace(elapsed + random() % 200, std::pair{&peers[1 - side], datagram});
            while (!travelling.empty() && travelling.begin()->first <= elapsed)
            {
                const auto [peer, datagram] = travelling.extract(travelling.begin()).mapped();
                peer->Take({datagram}, now);
                peer->Drain();
            }
        }
        for (Peer& peer : peers)
        {
            EXPECT_TRUE(peer.received == messages) << "seed " << seed;
            // An empty backlog shows that the acknowledgements got through too, not only the
            // messages.
            EXPECT_EQ(peer.engine.CurrentBacklog().Total(), 0) << "seed " << seed;
            EXPECT_FALSE(peer.engine.IsDeadLink());
        }
    }
}

TEST(KcpEngine, ResendsEarlyWhenTwoLaterSegmentsWereAcknowledged)
{
    Peer sender, receiver;
    for (int i = 0; i < 3; ++i)
        sender.engine.Send(Bytes(1000));
    const auto datagrams = sender.Flush(0);

    // The first datagram is never delivered. One later acknowledgement must not cause a resend
    // yet; the second does, at 4 ms and without waiting for a timeout.
    receiver.Take({datagrams[1]}, 1);
    sender.Take(receiver.Flush(1), 2);
    EXPECT_THAT(sender.Flush(2), IsEmpty());

    receiver.Take({datagrams[2]}, 3);
    sender.Take(receiver.Flush(3), 4);
    const auto resent = sender.Flush(4);
    ASSERT_EQ(resent.size(), 1);
    EXPECT_EQ(First(resent[0]).sequence, 0);
}

TEST(KcpEngine, WaitsLongerBeforeResendingOnASlowLink)
{
    Peer sender, receiver;
    sender.engine.Send(Bytes(1));
    receiver.Take(sender.Flush(0), 0);
    // The first round trip is measured as 500 ms. With half of it as deviation, the timeout is 500
    // + 4 * 250 = 1500, so the segment sent at 1000 is due again at 2500 and not at 2499.
    sender.Take(receiver.Flush(0), 500);

    sender.engine.Send(Bytes(1));
    sender.Flush(1000);
    EXPECT_THAT(sender.Flush(2499), IsEmpty());
    EXPECT_EQ(sender.Flush(2500).size(), 1);
}

TEST(KcpEngine, ProbesAFullPeerWhoseNewsWasLost)
{
    Peer sender, receiver({.receiveWindow = 1});
    sender.engine.Send(AsBytes("a"));
    receiver.Take(sender.Flush(0), 0);
    // The undrained "a" fills the window of one, so the acknowledgement announces no room and "b"
    // is held back.
    sender.Take(receiver.Flush(0), 0);
    sender.engine.Send(AsBytes("b"));
    EXPECT_THAT(sender.Flush(10), IsEmpty());

    receiver.Drain();
    // The news of the free place is looked at but not passed to the sender, which must later ask
    // for it by itself.
    EXPECT_EQ(First(receiver.Flush(20).at(0)).command, KcpCommand::WindowTell);

    receiver.Take(sender.Flush(2000), 2000);
    sender.Take(receiver.Flush(2000), 2000);
    receiver.Take(sender.Flush(2010), 2010);
    receiver.Drain();
    EXPECT_THAT(receiver.received, ElementsAre(ToBytes("a"), ToBytes("b")));
}

TEST(KcpEngine, GivesUpAfterFortyRetransmissions)
{
    Peer peer;
    peer.engine.Send(Bytes(1));
    std::size_t transmissions = 0;
    for (std::uint32_t now = 0; now < 1'000'000 && !peer.engine.IsDeadLink(); now += 100)
        transmissions += peer.Flush(now).size();
    // The first transmission and forty repeats, as nothing is ever acknowledged.
    EXPECT_EQ(transmissions, 41);
}

TEST(KcpEngine, RefusesADatagramWithAnyBadHeader)
{
    // A good segment stands before the bad one in most cases. The backlog must stay empty even so,
    // which means a datagram is checked as a whole before any part of it is taken. Sequence 4096
    // lies just past a window of 4096 starting at 0: it is dropped, but is no error.
    const KcpSegment good{.payload = AsBytes("x")};
    Bytes cut = Datagram({good, good});
    cut.pop_back();
    const std::pair<Bytes, KcpResult> cases[] = {
        {{}, KcpResult::Truncated},
        {cut, KcpResult::Truncated},
        {Datagram({good, {.conversation = 1}}), KcpResult::WrongConversation},
        {Datagram({good, {.command = KcpCommand{85}}}), KcpResult::UnknownCommand},
        {Datagram({good, {.command = KcpCommand::Ack}}), KcpResult::AcknowledgesUnsent},
        {Datagram({good, {.firstUnacknowledged = 1}}), KcpResult::AcknowledgesUnsent},
        {Datagram({{.sequence = 4096}}), KcpResult::Ok},
    };
    for (const auto& [datagram, result] : cases)
    {
        Peer peer;
        EXPECT_EQ(peer.engine.Input(datagram, 0), result);
        EXPECT_EQ(peer.engine.CurrentBacklog().Total(), 0);
    }
}

}
}
