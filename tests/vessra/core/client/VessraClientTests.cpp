/*
 * Drives the client through transports that do only what a test tells them, and checks its
 * fallback order, login state, request numbers, batches, acknowledgements and reports. The client
 * gets its transports from the fixture's factory, which keeps them in `transports`; the test
 * opens, closes or feeds the newest one through `Current`. What the client raises comes back
 * through `Note` as strings in `events`, and what it sends is read with `TakeSent`. A test can set
 * `onEvent` to act from inside a handler.
 */
#include "BackendContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/ThreadPool.h"
#include "support/LogCapture.h"
#include "support/Stepping.h"
#include "vessra/core/client/VessraClient.h"

#include <gmock/gmock.h>

using namespace Corvana::Vessra;
using namespace std::chrono_literals;
using enum TransportProtocol;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

/// A transport that does what the test says and, like the real ones, reports the close that its owner causes.
class ScriptedTransport : public Transport
{
public:
    ScriptedTransport(TransportProtocol protocol, std::shared_ptr<VessraConfig> config,
                      VessraAnalyticsTracker& analytics)
        : Transport("ScriptedTransport", std::move(config), analytics)
    {
        SetInfo({protocol, "scripted"});
    }

    bool Started() const override { return _started; }
    bool Connected() const override { return _connected; }
    void SetLoggedIn(bool value) override { loggedIn = value; }
    void SendMessage(VessraObjectPtr message) override { sent.push_back(message->ToJSONString()); }
    void SendBatch(std::vector<VessraObjectPtr> batch) override
    {
        sent.push_back(VessraObject::ConvertToJSONString(batch));
    }

    void Connect() override
    {
        // Set before the throw, so the client is left with a transport that counts as started
        // although it failed.
        _started = true;
        if (throwsOnConnect)
            throw std::runtime_error("malformed address");
    }

    void Disconnect() override
    {
        // The state changes before the close is reported, so a handler already sees the transport
        // as stopped. The exchange allows one report for each `Connect`, even if the client
        // disconnects again from inside it.
        _connected = false;
        if (std::exchange(_started, false))
            RaiseClosed();
    }

    void Open()
    {
        _connected = true;
        RaiseOpened();
    }

    void Receive(std::string_view json) { RaiseReceived(VessraObject::FromJSONString(json)); }

    std::vector<std::string> sent;
    bool loggedIn = false;
    bool throwsOnConnect = false;

private:
    bool _started = false;
    bool _connected = false;
};

constexpr std::string_view LOGIN_OK = R"({"t":"user.login","errorCode":"ok","data":{"connectionID":"c7"}})";

class Client : public Testing::BackendContext
{
protected:
    Client() { MakeClient(); }

    void MakeClient()
    {
        transports.clear();
        events.clear();
        client =
            std::make_unique<VessraClient>(config, [this](TransportProtocol protocol, auto settings, auto& analytics) {
                // Stored before the client gets it, so `Current` already works while the client
                // connects it. `connectsThrow` is read for each new transport, so a change also
                // affects a client that exists.
                transports.push_back(std::make_shared<ScriptedTransport>(protocol, settings, analytics));
                transports.back()->throwsOnConnect = connectsThrow;
                return transports.back();
            });
        client->ConnectionOpened.Add(scope, [this] { Note("opened"); });
        client->ConnectionClosed.Add(scope, [this] { Note("closed"); });
        client->InternalConnectionClosed.Add(scope, [this] { Note("internal"); });
        client->UdpConnectionFailed.Add(scope, [this] { Note("udp"); });
        client->LoginSucceeded.Add(scope, [this] { Note("login"); });
        client->LoginFailed.Add(scope, [this](const std::string& code) { Note("refused " + code); });
        client->MessageReceived.Add(scope, [this](auto& type, auto& code, auto& data, int id) {
            Note(fmt::format("{} {} {} {}", type, code, VessraObject::ConvertToJSONString(data), id));
        });
    }

    void Note(std::string event)
    {
        // Recorded before `onEvent` runs, so a hook that counts `events` finds the current one
        // included.
        events.push_back(event);
        if (onEvent)
            onEvent(event);
    }

    // Refers to another transport after each fallback, so ask again instead of keeping the
    // reference. At least one transport must have been made.
    ScriptedTransport& Current() { return *transports.back(); }

    // Clears the reports of the opening, so a test's expectations start with what happens
    // afterwards.
    void Open()
    {
        client->Connect();
        Current().Open();
        events.clear();
    }

    /// What the current transport was given since the last call, with the debug id shortened to "D".
    std::vector<std::string> TakeSent()
    {
        const std::string& debugId = config->DebugId();
        for (std::string& text : Current().sent)
        {
            for (std::size_t at; (at = text.find(debugId)) != text.npos;)
                text.replace(at, debugId.size(), "D");
        }
        return std::exchange(Current().sent, {});
    }

    std::shared_ptr<VessraConfig> config = Configure("https://backend.invalid/");
    std::vector<std::shared_ptr<ScriptedTransport>> transports;
    bool connectsThrow = false;
    std::vector<std::string> events;
    std::function<void(const std::string&)> onEvent;
    // Declared after everything its factory and handlers use in this fixture, so it is destroyed
    // before them.
    std::unique_ptr<VessraClient> client;
    Engine::Scope scope;
};

}

TEST_F(Client, FallsBackThroughEveryTransportAndThenStartsOver)
{
    client->Connect();
    client->Connect();
    EXPECT_EQ(transports.size(), 1u) << "a running transport is left alone";
    Engine::FrameLoop::Step(250ms);
    Current().Open();
    EXPECT_TRUE(client->UdpClientConnected());
    EXPECT_EQ(Tracker().UdpConnectionTime(), 250ms);
    Current().Disconnect();
    // The three entries after `opened` belong to the loss of the UDP transport and the move to
    // WebSocket.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("internal", "opened", "udp", "internal", "internal"));

    EXPECT_EQ(client->GetTransportInfo().Protocol, WebSocket);
    // Closed without ever having opened, which also sends the client on to the next transport,
    // HTTP.
    Current().Disconnect();
    Current().Open();
    EXPECT_TRUE(client->HttpClientConnected());
    EXPECT_FALSE(client->WebSocketConnected());
    Current().Disconnect();
    // `closed` comes only at the end, when no transport is left to try.
    EXPECT_THAT(events, ElementsAre("internal", "internal", "opened", "internal", "internal", "closed"));
    EXPECT_EQ(client->GetTransportInfo().Protocol, Undefined);

    client->Connect();
    EXPECT_EQ(client->GetTransportInfo().Protocol, Kcp);
}

TEST_F(Client, TakesAConnectThatThrowsForAClose)
{
    connectsThrow = true;
    client->Connect();
    // Each transport throws, so a single `Connect` runs through all three before it returns.
    EXPECT_EQ(transports.size(), 3u);
    EXPECT_EQ(std::ranges::count(events, "closed"), 1);

    connectsThrow = false;
    Open();
    EXPECT_TRUE(client->UdpClientConnected());
}

TEST_F(Client, DisconnectReportsOnceAndDisposeKeepsQuiet)
{
    Open();
    client->Disconnect();
    EXPECT_THAT(events, ElementsAre("udp", "internal", "closed"));

    Open();
    client->Dispose();
    client->Connect();
    EXPECT_THAT(events, ElementsAre("udp", "internal"));
    // One transport for each `Open`: the owner's `Disconnect` causes no fallback, and `Connect`
    // after `Dispose` starts nothing.
    EXPECT_EQ(transports.size(), 2u);
}

TEST_F(Client, StartsNothingOnceAHandlerHasDisconnectedDisposedOrDestroyedIt)
{
    const std::function<void()> endings[] = {[&] { client->Disconnect(); }, [&] { client->Dispose(); },
                                             [&] { client.reset(); }};
    // Both login replies carry an `ackID`, so the client still has an acknowledgement ahead of it
    // when a handler ends it during their delivery.
    const std::function<void()> story[] = {
        [&] { client->Connect(); },
        [&] { Current().Open(); },
        [&] { Current().Receive(R"({"t":"user.login","errorCode":"loginDataWrong","ackID":1})"); },
        [&] { Current().Receive(R"({"t":"user.login","errorCode":"ok","ackID":2})"); },
        [&] { Current().Disconnect(); },
        [&] { Current().Disconnect(); },
        [&] { Current().Disconnect(); },
    };
    // Connecting and opening give 2 events, the refused login 2, the accepted one 2, and the three
    // closes 3, 2 and 3. A change to what the client raises has to be reflected here, or the last
    // moments go untested.
    constexpr std::size_t EVENTS_IN_STORY = 14;

    for (const auto& end : endings)
    {
        for (std::size_t moment = 1; moment <= EVENTS_IN_STORY; ++moment)
        {
            MakeClient();
            std::optional<std::size_t> madeBeforeEnd;
            onEvent = [&](const std::string&) {
                // Tests for equality because the ending can raise further events, which must not
                // trigger it again.
                if (events.size() == moment)
                {
                    madeBeforeEnd = transports.size();
                    end();
                }
            };
            for (const auto& step : story)
            {
                // Skips the rest of the story after the ending, as `client` may be null by then.
                if (!madeBeforeEnd)
                    step();
            }
            // An empty optional equals no number, so this also fails if the chosen event never
            // came.
            EXPECT_EQ(madeBeforeEnd, transports.size()) << "ended in event " << moment;
            EXPECT_TRUE(transports.empty() || !Current().Started()) << "ended in event " << moment;
        }
    }
}

TEST_F(Client, NumbersRequestsForLifeAndSendsTheClientKeyOnlyBeforeLogin)
{
    const auto data = VessraObject::Make({{"key", "coins"}});
    // Without a connection the result is 0 and no number is used up, so the first request that is
    // sent gets 1.
    EXPECT_EQ(client->SendRequest("attr.get", data), 0);

    Open();
    EXPECT_EQ(client->SendRequest("attr.get", data), 1);
    client->SendRequest("attr.getAll", nullptr);
    Current().Receive(LOGIN_OK);
    client->SendRequest("attr.get", data);
    // The first and third requests pass the same `data`, yet the third has no client key: what is
    // added for one request does not stay in the caller's object. A null `data` becomes an object
    // that holds just the additions.
    EXPECT_THAT(TakeSent(), ElementsAre(R"({"t":"attr.get","data":{"key":"coins","ckey":"k3y","debugID":"D"},"id":1})",
                                        R"({"t":"attr.getAll","id":2,"data":{"ckey":"k3y","debugID":"D"}})",
                                        R"({"t":"attr.get","data":{"key":"coins","debugID":"D"},"id":3})"));

    client->Disconnect();
    Open();
    // Numbering goes on at 4, but the login ended with the connection, so the client key is sent
    // again. The 5 is not an object and gives way to one.
    client->SendRequest(VessraObject::Make({{"t", "a.b"}, {"data", 5}}));
    EXPECT_THAT(TakeSent(), ElementsAre(R"({"t":"a.b","data":{"ckey":"k3y","debugID":"D"},"id":4})"));
}

TEST_F(Client, BatchesByFivesAndSendsTheRestWhenSwitchedOff)
{
    Open();
    client->SetBatchMode(true);
    // The fifth request completes a batch, which goes out with ids 1 to 5, and the sixth waits.
    // Only the first entry of the batch carries the client key.
    for (int count = 0; count < 6; ++count)
        client->SendRequest("a.b", nullptr);

    const auto batch = Engine::Json::parse(TakeSent().at(0));
    ASSERT_EQ(batch.size(), 5u);
    for (int index = 0; index < 5; ++index)
    {
        EXPECT_EQ(batch[index]["id"], index + 1);
        EXPECT_EQ(batch[index]["data"].contains("ckey"), index == 0);
    }

    client->SetBatchMode(false);
    // A single leftover goes out as a plain object, not as an array, and has the client key as the
    // first of its own batch.
    EXPECT_THAT(TakeSent(), ElementsAre(R"({"t":"a.b","id":6,"data":{"ckey":"k3y","debugID":"D"}})"));

    client->SetBatchMode(true);
    client->SendRequest("a.b", nullptr);
    Current().Disconnect();
    client->SetBatchMode(false);
    EXPECT_THAT(TakeSent(), IsEmpty()) << "the next transport is not connected yet";
}

TEST_F(Client, RecognisesTheLoginReplyUntilItSucceeds)
{
    Open();
    // A `data` that is not an object reaches the handlers as null.
    Current().Receive(R"({"t":"user.login","errorCode":"loginDataWrong","id":1,"data":3})");
    EXPECT_FALSE(client->LoggedIn());
    // Counts as a success despite its code, and the numeric connection id is kept as text.
    Current().Receive(R"({"t":"user.login","errorCode":"alreadyLoggedIn","id":2,"data":{"connectionID":7}})");
    // After the success this is an ordinary message that raises no login event. Its missing id is
    // read as 0, and the bare null that follows raises nothing.
    Current().Receive(R"({"t":"user.login","errorCode":"late"})");
    Current().Receive("null");
    EXPECT_THAT(events, ElementsAre("refused loginDataWrong", "user.login loginDataWrong null 1", "login",
                                    R"(user.login alreadyLoggedIn {"connectionID":7} 2)", "user.login late null 0"));
    EXPECT_TRUE(client->LoggedIn());
    EXPECT_TRUE(Current().loggedIn);
    EXPECT_EQ(client->ConnectionId(), "7");

    // The login belongs to the connection, so the next transport starts without it.
    Current().Disconnect();
    Current().Open();
    EXPECT_FALSE(client->LoggedIn());
    EXPECT_EQ(client->ConnectionId(), "");
}

TEST_F(Client, AcknowledgesAfterDeliveryEvenWhenAHandlerThrows)
{
    Open();
    Current().Receive(LOGIN_OK);
    // The request made inside the handler gets id 1 and the acknowledgement id 2, which shows that
    // the latter is sent after the handler has run and thrown.
    onEvent = [&](const std::string&) {
        client->SendRequest("a.b", nullptr);
        throw std::runtime_error("broken handler");
    };
    Current().Receive(R"({"t":"chat.msg","errorCode":"ok","ackID":12})");

    EXPECT_THAT(TakeSent(), ElementsAre(R"({"t":"a.b","id":1,"data":{"debugID":"D"}})",
                                        R"({"t":"ack.ack","data":{"ackID":12,"debugID":"D"},"id":2})"));
    EXPECT_THAT(hub.errors,
                ElementsAre(R"(MessageReceived invocation error {"messageType":"chat.msg","errorCode":"ok"})"));
}

TEST_F(Client, KeepsCredentialsOutOfTheLog)
{
    const Testing::LogCapture log;
    Open();
    const auto data = VessraObject::Make({{"authInt", "s3cret"}, {"loginInt", "s3cret"}, {"provider", "dvid"}});
    client->SendRequest("auth.bind", data);
    // Two requests are left waiting, so switching the mode off sends a real batch and its way into
    // the log is checked as well.
    client->SetBatchMode(true);
    client->SendRequest("auth.bind", data);
    client->SendRequest("auth.bind", data);
    client->SetBatchMode(false);
    Current().Receive(R"({"t":"auth.guestRegister","data":{"uid":"s3cret","password":"s3cret","id":55}})");

    for (const char* shown : {"SendRequest - ", "Request batched - ", "dvid", R"("id":55)"})
        EXPECT_TRUE(log.Contains(shown)) << shown;
    EXPECT_FALSE(log.Contains("s3cret"));
    EXPECT_FALSE(log.Contains("k3y"));
    // Only the log is masked: the transport still gets the credentials, both in the single request
    // and in the batch.
    EXPECT_THAT(TakeSent(), testing::Each(testing::HasSubstr("s3cret")));
}

TEST_F(Client, HandlesAWorkersReportsOnTheMainThreadAndIgnoresThemOnceItHasMovedOn)
{
    const auto mainThread = std::this_thread::get_id();
    onEvent = [&](const std::string&) { EXPECT_EQ(std::this_thread::get_id(), mainThread); };
    Open();
    // The task shares ownership of the transport, but `json` is only a view, so its text has to
    // outlive the task, as a literal does.
    const auto receiveOnWorker = [&](std::string_view json) {
        return Engine::ThreadPool::Run([transport = transports.back(), json] { transport->Receive(json); });
    };
    Testing::Await(receiveOnWorker(R"({"t":"a.b"})"));
    EXPECT_THAT(events, ElementsAre("a.b  null 0"));

    // A transport that is being disposed can still report, but it is no longer the current one.
    onEvent = [&](const std::string& event) {
        // By now the client has let go of this transport, so the login reply raises neither
        // `login` nor a message.
        if (event == "udp")
            Current().Receive(LOGIN_OK);
    };
    client->Disconnect();
    EXPECT_THAT(events, ElementsAre("a.b  null 0", "udp", "internal", "closed"));
}

TEST_F(Client, ReportsLateAndMismatchedRepliesOnce)
{
    Open();
    // These get the ids 1 to 4, which the replies below refer to. The login is never answered, yet
    // no event reports it as late.
    for (const char* type : {"user.login", "answered", "mismatched", "lost"})
        client->SendRequest(type, nullptr);
    Engine::FrameLoop::Advance(2s);
    Current().Receive(R"({"t":"answered","id":2})");
    Current().Receive(R"({"t":"other","id":3})");
    EXPECT_NEAR(Tracker().ServerReaction().count(), 2, 0.05);

    Engine::Time::SkipReal(1h);
    Engine::FrameLoop::Advance(0.5s);
    ASSERT_EQ(hub.events.size(), 1u) << "time without frames does not count";
    EXPECT_EQ(hub.events[0]["event_type"], "Wrong response type");
    EXPECT_EQ(hub.events[0]["request_type"], "mismatched");
    EXPECT_EQ(hub.events[0]["response_type"], "other");

    // The frames now add up to 2 + 0.5 + 6 = 8.5 s, so `lost` is overdue. Its reply then arrives
    // late and with the wrong type, but adds no second event.
    Engine::FrameLoop::Advance(6s);
    Current().Receive(R"({"t":"other","id":4})");
    ASSERT_EQ(hub.events.size(), 2u);
    EXPECT_EQ(hub.events[1]["event_type"], "Response not found");
    EXPECT_EQ(hub.events[1]["request_id"], 4);
    EXPECT_EQ(hub.events[1]["message_type"], "lost");

    // Disconnecting forgets the requests that still wait, so this one is never reported as
    // overdue.
    client->SendRequest("cut off", nullptr);
    client->Disconnect();
    Engine::FrameLoop::Advance(6s);
    EXPECT_EQ(hub.events.size(), 2u);
}
