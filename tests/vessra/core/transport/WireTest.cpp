/*
 * Runs whole client sessions against a backend in the same process, over KCP, WebSocket and HTTPS.
 * Connect builds a client and counts its openings and closings, LogIn goes on to a logged-in
 * session, and ExpectEcho proves that messages still travel both ways in order. The waits poll a
 * condition, and long timeouts are crossed by skipping the network clock rather than by sleeping.
 * EachWire repeats its tests for every wire, while tests on Sockets pick their wires themselves.
 * Faults set on the backend play servers that refuse, stay mute or only acknowledge.
 */
#include "engine/core/ThreadPool.h"
#include "support/InstalledServices.h"
#include "support/LogCapture.h"
#include "support/TestBackend.h"
#include "vessra/core/client/VessraClient.h"
#include "vessra/core/config/VessraPrefs.h"
#include "vessra/core/services/VessraAnalyticsTracker.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/core/transport/websocket/WebSocketTransport.h"

#include <gmock/gmock.h>

#include <random>

// The real client against the local backend, over real sockets.

namespace Corvana::Vessra
{
namespace
{

using Backend::Fault;
using Backend::Wire;
using Engine::Json;
using Testing::AwaitBackend;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::SkipNetworkTimeUntil;

/// Text that hardly compresses.
std::string Noise(std::size_t length)
{
    // The fixed seed gives the same text in every run, and a longer text begins with the shorter
    // ones.
    std::mt19937 random(1);
    std::string text(length, ' ');
    for (char& letter : text)
        letter = static_cast<char>('a' + random() % 26);
    return text;
}

VessraObjectPtr Text(const std::string& text)
{
    return VessraObject::Make({{"text", text}});
}

/// Skips ahead, and waits until all that fell due has been done.
void PassNetworkTime(Engine::NetworkClock::Duration span)
{
    // Shared with the callback, because a wait that fails returns from this function while the
    // callback may still be to come.
    const auto reached = std::make_shared<std::atomic<bool>>();
    Engine::NetworkClock::Skip(span);
    // Queued after the skip with no delay, this callback marks the point where work already due
    // has had its turn. The pool must be idle as well, since that work may have passed jobs on.
    Engine::NetworkClock::After({}, [reached] { *reached = true; });
    ASSERT_TRUE(AwaitBackend([&] { return *reached && Engine::ThreadPool::IsIdle(); }));
}

// The echo handler returns a request's data as its answer, so the text in a reply is the text that
// was sent. Tests compare opened, closed and texts, which the client's callbacks fill in.
class Sockets : public testing::Test
{
protected:
    Sockets()
    {
        backend.AnswerWith("test.echo",
                           [](const Backend::Request& request) { return Backend::Reply::Ok(request.data); });
    }

    ~Sockets() override
    {
        // The client goes first and the frame loop after it, while the members their callbacks use
        // still exist. Only then is the log checked, so an exception during shutdown fails the
        // test too.
        client.reset();
        Engine::FrameLoop::ShutDown();
        EXPECT_THAT(log.Exceptions(), IsEmpty());
    }

    void Connect(std::shared_ptr<VessraConfig> config)
    {
        opened = closed = 0;
        client.emplace(std::move(config));
        // The handlers are added before Connect, so no early outcome is missed. Only messages
        // whose type starts with "test." are kept; the answers to logins and acknowledgements
        // would otherwise mix with the echoes.
        client->ConnectionOpened.Add(scope, [this] { ++opened; });
        client->ConnectionClosed.Add(scope, [this] { ++closed; });
        client->MessageReceived.Add(scope, [this](auto& type, auto&, const VessraObjectPtr& data, int) {
            if (type.starts_with("test."))
                texts.push_back(data->SafeGetString("text"));
        });
        client->Connect();
    }

    /// Whether it opened.
    bool AwaitOutcome()
    {
        // Waits for either outcome and then tells them apart, so a refused connection gives false
        // as soon as it closes instead of after the full wait.
        return AwaitBackend([&] { return opened + closed > 0; }) && opened == 1;
    }

    void LogIn(std::shared_ptr<VessraConfig> config)
    {
        Connect(std::move(config));
        ASSERT_TRUE(AwaitOutcome());
        client->SendRequest("auth.registerAndLogin", VessraObject::Make({{"flagCanPack", true}}));
        ASSERT_TRUE(AwaitBackend([&] { return client->LoggedIn(); }));
    }

    // Expects an echo for each text and compares the whole list, so a lost, doubled or reordered
    // message fails.
    void ExpectEcho(const std::vector<std::string>& sent)
    {
        texts.clear();
        for (const std::string& text : sent)
            client->SendRequest("test.echo", Text(text));
        // A test that turned batching on beforehand has its requests gathered until this call lets
        // them go. For the others it changes nothing.
        client->SetBatchMode(false);
        ASSERT_TRUE(AwaitBackend([&] { return texts.size() == sent.size(); }));
        EXPECT_TRUE(texts == sent);
    }

    std::shared_ptr<VessraConfig> SystemWebSocketConfig() const
    {
        const auto config = backend.MakeConfig(Wire::WebSocket);
        config->SetWebSocketImplementation(VessraConfig::WebSocketImplementations::SystemWebSocket);
        return config;
    }

    // Counts lines and not occurrences, so a line with the text in it twice still counts once.
    std::ptrdiff_t Logged(std::string_view text) const
    {
        return std::ranges::count_if(log.Lines(), [&](auto& line) { return line.find(text) != line.npos; });
    }

    const Testing::InstalledServices services;
    Testing::LogCapture log;
    Testing::TestBackend backend;
    std::optional<VessraClient> client;
    std::vector<std::string> texts;
    int opened = 0, closed = 0;
    Engine::Scope scope;
};

class EachWire : public Sockets, public testing::WithParamInterface<Wire>
{
protected:
    std::shared_ptr<VessraConfig> Config() const { return backend.MakeConfig(GetParam()); }
    bool IsBinary() const { return GetParam() != Wire::Https; }

    /// Over HTTPS nothing arrives, and nothing is noticed, until the client asks.
    void Prompt() { client->SendRequest("ack.ack", nullptr); }
};

INSTANTIATE_TEST_SUITE_P(, EachWire, testing::ValuesIn(Testing::EVERY_WIRE), testing::PrintToStringParamName());

TEST_P(EachWire, CarriesSmallChunkedAndCompressedMessagesInOrder)
{
    LogIn(Config());
    ExpectEcho({"héllo", Noise(3000), std::string(20'000, 'x'), Noise(200'000), "last"});

    std::vector<bool> compressed, chunked;
    for (const Backend::Request& request : backend.Requests("test.echo"))
    {
        EXPECT_EQ(request.wire, GetParam());
        compressed.push_back(request.compressed);
        chunked.push_back(request.chunked);
    }
    const bool kcp = GetParam() == Wire::Kcp;
    // Only the long texts are compressed, and only on the binary wires. 20,000 equal letters
    // shrink enough to need no chunks over KCP, while 200,000 random ones are chunked even after
    // compression, and 3000 random ones are chunked without it.
    EXPECT_THAT(compressed, ElementsAre(false, false, IsBinary(), IsBinary(), false));
    EXPECT_THAT(chunked, ElementsAre(false, kcp, false, kcp, false));
}

TEST_P(EachWire, CarriesABatchOfMixedSizes)
{
    LogIn(Config());
    client->SetBatchMode(true);
    ExpectEcho({"a", std::string(20'000, 'x'), Noise(2000), "b"});

    const auto requests = backend.Requests("test.echo");
    EXPECT_TRUE(requests.at(0).batched && requests.at(1).batched && requests.at(3).batched);
    EXPECT_EQ(requests.at(1).compressed, IsBinary());
    // Over KCP, 2000 random letters are too much for one batch message, so this request leaves on
    // its own between the others. The long run of one letter fits because it is compressed first.
    EXPECT_EQ(requests.at(2).batched, GetParam() != Wire::Kcp);
}

TEST_P(EachWire, AcknowledgesAPush)
{
    LogIn(Config());
    backend.Push("test.news", {{"text", "hi"}}, 12);
    // HTTPS fetches the push only along with a request. Prompt would not do here: it sends
    // "ack.ack" itself, which would end the wait below and take the place of the acknowledgement
    // being checked.
    if (!IsBinary())
        client->SendRequest("attr.getAll", nullptr);
    ASSERT_TRUE(AwaitBackend([&] { return !backend.Requests("ack.ack").empty(); }));
    EXPECT_THAT(texts, ElementsAre("hi"));
    EXPECT_EQ(backend.Requests("ack.ack")[0].data["ackID"], 12);
}

TEST_P(EachWire, NoticesAGoodbye)
{
    LogIn(Config());
    backend.DisconnectClients();
    Prompt();
    ASSERT_TRUE(AwaitBackend([&] { return closed > 0; }));
    EXPECT_FALSE(client->Connected());
}

TEST_P(EachWire, NoticesThatTheBackendWasRestartedAndConnectsAgain)
{
    LogIn(Config());
    backend.Stop();
    backend.Start();
    Prompt();
    // Skipping time brings on the timeouts, for a wire on which the restart shows only as silence.
    ASSERT_TRUE(SkipNetworkTimeUntil([&] { return closed > 0; }));

    client->Connect();
    // The same client is used again and the counters were not reset, so the second opening makes
    // two.
    ASSERT_TRUE(AwaitBackend([&] { return opened == 2; }));
    ExpectEcho({"again"});
}

TEST_P(EachWire, CanBeDestroyedInsideEachCallback)
{
    // Destroys the client from within its own callback, so the code that raises the event has to
    // cope with its owner being gone when the handler returns. The three rounds do this on
    // opening, on a message and on closing.
    const auto destroy = [this](auto&&...) { client.reset(); };
    const auto isGone = [this] { return !client; };

    Connect(Config());
    client->ConnectionOpened.Add(scope, destroy);
    ASSERT_TRUE(AwaitBackend(isGone));

    LogIn(Config());
    client->MessageReceived.Add(scope, destroy);
    // Several large replies are on their way when the first one destroys the client, so the rest
    // arrive for a client that no longer exists.
    for (int i = 0; i < 3; ++i)
        client->SendRequest("test.echo", Text(Noise(5000)));
    ASSERT_TRUE(AwaitBackend(isGone));

    LogIn(Config());
    client->ConnectionClosed.Add(scope, destroy);
    backend.DisconnectClients();
    Prompt();
    ASSERT_TRUE(AwaitBackend(isGone));
}

TEST_P(EachWire, QuitsWithMessagesInFlight)
{
    LogIn(Config());
    for (int i = 0; i < 20; ++i)
        client->SendRequest("test.echo", Text(Noise(30'000)));
    // One reply is enough to show that traffic is flowing; the others are still under way when the
    // loop shuts down. Here the client outlives the frame loop, the reverse of the order in the
    // fixture's destructor.
    ASSERT_TRUE(AwaitBackend([&] { return !texts.empty(); }));
    Engine::FrameLoop::ShutDown();
    EXPECT_TRUE(Engine::ThreadPool::IsIdle());
}

TEST_P(EachWire, ADisconnectWhileConnectingOpensNothing)
{
    Connect(Config());
    client->Disconnect();
    int frames = 0;
    // The condition counts its own calls, so at least 101 of them pass, with time skipped, before
    // the result is read. A connection that finished late would have shown up by then.
    ASSERT_TRUE(SkipNetworkTimeUntil([&] { return ++frames > 100 && Engine::ThreadPool::IsIdle(); }));
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(closed, 1);
}

TEST_F(Sockets, FallsBackFromKcpToWebSocketToHttps)
{
    // Without a wire argument the configuration offers all three. The faults add up from step to
    // step, so each login has one wire fewer to use.
    LogIn(backend.MakeConfig());
    EXPECT_TRUE(client->UdpClientConnected());

    backend.SetFault(Wire::Kcp, Fault::Refuse);
    LogIn(backend.MakeConfig());
    EXPECT_TRUE(client->WebSocketConnected());

    backend.SetFault(Wire::WebSocket, Fault::Refuse);
    LogIn(backend.MakeConfig());
    EXPECT_TRUE(client->HttpClientConnected());
    // The refused WebSocket address moved the stored index on from 0 to 1, so a later client
    // begins with the next address.
    EXPECT_EQ(VessraServices::SharedPrefs().GetInt(VessraPrefs::GetWebSocketUrlIndex(0), 0), 1);

    backend.SetFault(Wire::Https, Fault::Refuse);
    Connect(backend.MakeConfig());
    EXPECT_FALSE(AwaitOutcome());
}

TEST_F(Sockets, APostThatIsCutIsNotSentAgain)
{
    LogIn(backend.MakeConfig(Wire::Https));
    backend.AnswerWeb("test.echo", {Backend::WebReply::CUT}, 1);
    client->SendRequest("test.echo", Text("once"));
    // Only the first post is cut. A client that sent it again would get its echo, which also ends
    // this wait, and the count below would then be 2.
    ASSERT_TRUE(AwaitBackend([&] { return closed > 0 || !texts.empty(); }));
    EXPECT_EQ(backend.WebRequests("test.echo").size(), 1u);
    EXPECT_EQ(closed, 1);
}

TEST_F(Sockets, ASilentKcpServerIsGivenUpForTheNextAddress)
{
    backend.SetFault(Wire::Kcp, Fault::Mute);
    const auto config = backend.MakeConfig(Wire::Kcp);
    // The second address is never contacted here. It only has to be the one the configuration
    // names after the first has failed.
    config->ServerUdpUrls().push_back({"127.0.0.1", 9});
    Connect(config);
    ASSERT_TRUE(SkipNetworkTimeUntil([&] { return closed > 0; }));
    EXPECT_TRUE(log.Contains("not receiving any message for 5000ms"));
    EXPECT_EQ(config->GetUdpAddress()->Port, 9);
}

TEST_F(Sockets, AKcpServerThatOnlyAcknowledgesIsGivenUpForTheWebSocket)
{
    backend.SetFault(Wire::Kcp, Fault::AcknowledgeOnly);
    bool kcpFailed = false;
    const auto began = Engine::NetworkClock::Now();
    Connect(backend.MakeConfig());
    client->UdpConnectionFailed.Add(scope, [&] { kcpFailed = true; });
    ASSERT_TRUE(SkipNetworkTimeUntil([&] { return kcpFailed; }));
    // The acknowledgements must neither shorten the wait for the handshake's answer nor put off
    // its end. The client then moves on to the WebSocket without reporting a close.
    EXPECT_GE(Engine::NetworkClock::Now() - began, std::chrono::seconds(5));
    EXPECT_TRUE(log.Contains("not receiving any message for 5000ms"));
    EXPECT_FALSE(log.Contains("KCP Input failed"));

    ASSERT_TRUE(AwaitBackend([&] { return opened > 0; }));
    EXPECT_TRUE(client->WebSocketConnected());
    EXPECT_EQ(closed, 0);
}

TEST_F(Sockets, SaysGoodbyeOnBothSocketWires)
{
    for (const Wire wire : {Wire::Kcp, Wire::WebSocket})
    {
        LogIn(backend.MakeConfig(wire));
        EXPECT_EQ(backend.ClientCount(), 1);
        client->Disconnect();
        // No time is skipped, so the count has to fall because of the client's farewell and not
        // through a timeout at the backend.
        EXPECT_TRUE(AwaitBackend([&] { return backend.ClientCount() == 0; }));
    }
}

TEST_F(Sockets, DropsWhatItCannotReadAndGoesOn)
{
    for (const Wire wire : {Wire::Kcp, Wire::WebSocket})
    {
        LogIn(backend.MakeConfig(wire));
        for (const Engine::Bytes& junk : {Engine::Bytes{}, {0x01}, {0x81, 0xA5, 'x'}, {0xAA, 0xBB, 0xFF}, {0x91, 0x01}})
            backend.PushRaw(junk);
        // The echo comes back over the same connection, which shows that none of the unreadable
        // messages ended it.
        ExpectEcho({"still here"});
    }
    EXPECT_TRUE(log.Contains("could not be decoded"));
}

TEST_F(Sockets, RefusesCertificatesThatAreUntrustedOrNameAnotherHost)
{
    const Testing::TestBackend impostor({.certifiedAddress = "127.0.0.2"});
    for (const Wire wire : {Wire::WebSocket, Wire::Https})
    {
        // The as_const gives both pointers one type, which the braced list needs.
        for (const Testing::TestBackend* server : {&impostor, &std::as_const(backend)})
        {
            // Only the impostor's authority is trusted now.
            Connect(server->MakeConfig(wire));
            EXPECT_FALSE(AwaitOutcome());
        }
    }
    EXPECT_TRUE(log.Contains("OnWebSocketClosed: certificate verify failed"));
}

TEST_F(Sockets, ReportsAMalformedAddressAsAClose)
{
    for (const char* url : {"wss://", "wss://host:99999/", "wss://127.0.0.1/a\r\nb: c", "wss://user@host/"})
    {
        const auto config = backend.MakeConfig(Wire::WebSocket);
        config->ServerWebSocketUrls() = {url};
        Connect(config);
        EXPECT_FALSE(AwaitOutcome());
        // The address in the log line ties the failure to this round, since the log is kept across
        // all four.
        EXPECT_TRUE(log.Contains(std::string("Failed to connect to ") + url));
    }
}

TEST_F(Sockets, AWebSocketThatNeverOpensTimesOut)
{
    // The backend's thread is held up, so the TLS handshake gets no answer.
    std::atomic<bool> held = false, released = false;
    backend.AnswerWith("test.hold", [&](const Backend::Request&) {
        held = true;
        // Blocks the backend's own thread until the flag changes from false.
        released.wait(false);
        return std::nullopt;
    });
    LogIn(backend.MakeConfig(Wire::WebSocket));
    client->SendRequest("test.hold", nullptr);
    // Expected and not asserted, because returning here would skip the release below and leave the
    // backend's thread waiting on a local that is gone. The wait itself makes sure the thread is
    // held before the second client connects.
    EXPECT_TRUE(AwaitBackend([&] { return held.load(); }));

    Connect(backend.MakeConfig(Wire::WebSocket));
    EXPECT_TRUE(SkipNetworkTimeUntil([&] { return closed > 0; }));
    EXPECT_TRUE(log.Contains("WaitForConnection - Connection timed out"));
    released = true;
    released.notify_all();
    // Stopped inside the test because the handler refers to locals of this function, while the
    // backend lives on until the fixture is destroyed.
    backend.Stop();
}

TEST_F(Sockets, TheHeartbeatPingsAtLoginAndAfterHalfAMinuteOfQuiet)
{
    const auto pongs = [this] { return Logged("Heartbeat pong"); };
    LogIn(backend.MakeConfig(Wire::WebSocket));
    ASSERT_TRUE(AwaitBackend([&] { return pongs() == 1; }));
    EXPECT_GT(VessraServices::Analytics().GetTracker(0).PingTime().count(), 0);

    const auto start = Engine::NetworkClock::Now();
    // The first pong came at login without any skip. The second needs quiet time, measured on the
    // network clock, so the test itself takes no half minute.
    ASSERT_TRUE(SkipNetworkTimeUntil([&] { return pongs() > 1; }));
    EXPECT_GT(Engine::NetworkClock::Now() - start, std::chrono::seconds(15));
}

TEST_F(Sockets, TheHeartbeatCanBeSwitchedOffAndOnAgain)
{
    // Uses the transport without a client, so the test itself says when the login has happened,
    // and with it when the heartbeat may begin.
    const auto transport = std::make_shared<WebSocketTransport>(backend.MakeConfig(Wire::WebSocket),
                                                                VessraServices::Analytics().GetTracker(0));
    transport->Connect();
    ASSERT_TRUE(AwaitBackend([&] { return transport->Connected(); }));
    transport->SetLoggedIn(true);
    ASSERT_TRUE(AwaitBackend([&] { return Logged("Heartbeat pong") == 1; }));

    transport->SetHeartbeatEnabled(false);
    PassNetworkTime(std::chrono::minutes(1));
    EXPECT_EQ(Logged("Heartbeat ping"), 1);

    transport->SetHeartbeatEnabled(true);
    // Switching it on pings at once: no time is skipped before this second pong.
    EXPECT_TRUE(AwaitBackend([&] { return Logged("Heartbeat pong") == 2; }));
    transport->Dispose();
}

TEST_F(Sockets, APaymentMayTakeItsTime)
{
    backend.Ignore("payment/verify");
    LogIn(backend.MakeConfig(Wire::WebSocket));
    client->SendRequest("payment/verify", nullptr);
    ASSERT_TRUE(AwaitBackend([&] { return !backend.Requests("payment/verify").empty(); }));
    // Longer than the five seconds after which an ordinary unanswered request has its connection
    // checked, as in the next test.
    PassNetworkTime(std::chrono::seconds(6));
    EXPECT_FALSE(log.Contains("Bad connection detected"));
}

TEST_F(Sockets, AnUnansweredRequestKeepsAConnectionThatStillAnswersPings)
{
    backend.Ignore("test.lost");
    LogIn(backend.MakeConfig(Wire::WebSocket));
    client->SendRequest("test.lost", nullptr);
    ASSERT_TRUE(AwaitBackend([&] { return !backend.Requests("test.lost").empty(); }));
    // The unanswered request makes the client send a ping of its own, and the pong is enough to
    // keep the connection.
    Engine::NetworkClock::Skip(std::chrono::seconds(5));
    ASSERT_TRUE(AwaitBackend([&] { return log.Contains("CheckConnectionTask - pong received"); }));
    ExpectEcho({"alive"});
}

TEST_F(Sockets, AnUnansweredRequestAndPingEndTheConnection)
{
    backend.SetFault(Wire::WebSocket, Fault::Mute);
    for (const auto& config : {backend.MakeConfig(Wire::WebSocket), SystemWebSocketConfig()})
    {
        Connect(config);
        ASSERT_TRUE(AwaitOutcome());
        // The backend must know the client before the push, or the push would have nobody to go
        // to.
        ASSERT_TRUE(AwaitBackend([&] { return backend.ClientCount() == 1; }));
        // A mute backend does not answer a login, so the test sends the message that logs the
        // client in.
        backend.Push("user.login", Json::object());
        ASSERT_TRUE(AwaitBackend([&] { return client->LoggedIn(); }));

        client->SendRequest("test.echo", nullptr);
        ASSERT_TRUE(SkipNetworkTimeUntil([&] { return closed > 0; }));
        // Clears the backend's side of this round, so that the count of one above holds for the
        // second configuration too.
        backend.DisconnectClients();
    }
    EXPECT_TRUE(log.Contains("CheckConnectionTask - Disconnect detected"));
}

TEST_F(Sockets, TheSystemWebSocketGathersLargeMessagesAndRunsNoHeartbeat)
{
    LogIn(SystemWebSocketConfig());
    EXPECT_EQ(client->GetTransportInfo().ClientImplementation, "WebSocketClientWrapper");
    // The first text arrives whole even though it is far larger than the second, and the order of
    // the two is kept.
    ExpectEcho({Noise(50'000), "small"});
    EXPECT_FALSE(log.Contains("Heartbeat ping"));

    backend.DisconnectClients();
    ASSERT_TRUE(AwaitBackend([&] { return closed > 0; }));
    EXPECT_TRUE(log.Contains("[WebSocketWrapper] OnWebSocketClosed: Server disconnected"));
}

TEST_F(Sockets, AWebSocketMessageOverSixteenMebibytesEndsTheConnection)
{
    LogIn(backend.MakeConfig(Wire::WebSocket));
    // One byte over the limit of 16,777,216. The size alone must end the connection, where the
    // small unreadable messages above were merely dropped.
    backend.PushRaw(Engine::Bytes(16 * 1024 * 1024 + 1));
    EXPECT_TRUE(AwaitBackend([&] { return closed > 0; }));
}

}
}
