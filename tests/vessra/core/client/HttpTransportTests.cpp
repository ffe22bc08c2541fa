/*
 * Runs the HTTP transport against a loopback server and checks what it sends, what it reports and
 * when it gives up. A test scripts the server's replies, opens a transport, sends envelopes and
 * compares the reported events, which the handlers gather as strings in `events`. Unless a test
 * scripts otherwise, a request is echoed, so a message that got through comes back under its own
 * type. Replies are handled while frames are stepped, so a test sends first and then waits in
 * `Next`.
 */
#include "BackendContext.h"
#include "engine/core/FrameLoop.h"
#include "framework/util/http/SystemHttpClient.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/Stepping.h"
#include "vessra/core/transport/http/HttpTransport.h"

#include <gmock/gmock.h>

using namespace Corvana::Vessra;
using namespace std::chrono_literals;
using testing::ElementsAre;
using Testing::LoopbackHttpServer;

namespace
{

class Http : public Testing::BackendContext
{
protected:
    explicit Http(std::shared_ptr<Factory> factory = std::make_shared<Factory>()) : BackendContext(std::move(factory))
    {
        server.Serve("/test_connect.html", {});
        server.Handle("/api/v1/request/*",
                      [](const auto& request) { return LoopbackHttpServer::Reply{.Body = request.Body}; });
    }

    // Does not wait for the result, so a test can look at the state before the opening or expect a
    // failure. Old events are cleared, so a close of the previous transport does not count for the
    // new one.
    void Start()
    {
        events.clear();
        transport = std::make_shared<HttpTransport>(config, Tracker());
        transport->SetHandlers({[this](Transport&) { Note("opened"); }, [this](Transport&) { Note("closed"); },
                                [this](VessraObjectPtr message) { Note(message->SafeGetString("t")); }});
        // Comes last, when the member and the handlers are set, since a handler may dispose of the
        // transport through that member.
        transport->Connect();
    }

    // A failed assertion in here ends only this method, not the test that called it.
    void Open()
    {
        Start();
        ASSERT_THAT(Next(1), ElementsAre("opened"));
    }

    // Records the event, then ends the transport if this is the event the test chose. `transport`
    // is emptied before `Dispose` runs, so the fixture's reference goes away inside the handler,
    // and the close that `Dispose` reports re-enters this method while the outer call is still
    // running.
    void Note(std::string event)
    {
        events.push_back(event);
        if (event == fatalEvent)
            std::exchange(transport, nullptr)->Dispose();
    }

    /// Waits, with the clocks standing still, for the next `count` events.
    std::vector<std::string> Next(std::size_t count)
    {
        // `count` is a minimum: everything gathered by then is returned, so an exact match in the
        // caller also shows that nothing extra came.
        EXPECT_TRUE(Testing::StepUntil([&] { return events.size() >= count; }, 0s));
        return std::exchange(events, {});
    }

    static VessraObjectPtr Envelope(std::string_view type) { return VessraObject::Make({{"t", type}, {"id", 1}}); }
    void Send(std::string_view type) { transport->SendMessage(Envelope(type)); }

    // Takes the place of the echo for this type; a later call for the same type replaces the
    // reply.
    void Answer(const std::string& type, LoopbackHttpServer::Reply reply)
    {
        server.Serve("/api/v1/request/" + type, std::move(reply));
    }

    // Has to be declared before `config`, whose initialiser asks it for its address.
    LoopbackHttpServer server;
    std::shared_ptr<VessraConfig> config = Configure(server.Url(""));
    std::shared_ptr<HttpTransport> transport;
    std::vector<std::string> events;
    std::string fatalEvent;
};

/// The real client, except that a request of the type "slow" runs out of time at once.
class ImpatientClient : public Corvana::Framework::IHttpClient
{
public:
    std::string ImplementationName() const override { return "ImpatientClient"; }
    void Reset() override {}
    void SetAuthToken(const std::string&) override {}
    void SetPersistentClientId(const std::string&) override {}
    Engine::Task<Response> Get(std::string uri) override { return _real.Get(uri); }
    Engine::Task<Response> Get(std::string uri, Engine::Seconds timeout) override { return _real.Get(uri, timeout); }
    Engine::Task<Response> PostJson(std::string uri, std::string content) override
    {
        // `PostJson` takes no time limit, so the slow type goes out as a GET that may last 1 ms.
        // The test has to hold the reply back, or it might arrive in time.
        return uri.ends_with("/slow") ? _real.Get(uri, 1ms) : _real.PostJson(uri, content);
    }

private:
    Corvana::Framework::SystemHttpClient _real;
};

class ImpatientHttp : public Http
{
protected:
    struct Clients : Corvana::Framework::IHttpClientFactory
    {
        std::unique_ptr<Corvana::Framework::IHttpClient> CreateHttpClient() override
        {
            return std::make_unique<ImpatientClient>();
        }
    };
    struct ImpatientFactory : Factory
    {
        std::shared_ptr<Corvana::Framework::IHttpClientFactory> CreateHttpClientFactory() override
        {
            return std::make_shared<Clients>();
        }
    };

    ImpatientHttp() : Http(std::make_shared<ImpatientFactory>()) {}
};

}

TEST_F(Http, TestsTheConnectionOnceAndKeepsItsClientIdForTheInstallation)
{
    Start();
    // Neither a second `Connect` nor `Disconnect` changes a transport that is still testing its
    // connection: it stays started and opens once. `Dispose` is what ends it, and a repeated one
    // reports no second close.
    transport->Connect();
    transport->Disconnect();
    EXPECT_TRUE(transport->Started());
    EXPECT_FALSE(transport->Connected());
    EXPECT_THAT(Next(1), ElementsAre("opened"));
    EXPECT_TRUE(transport->ConnectionVerified());
    EXPECT_EQ(transport->Info().ClientImplementation, "SystemHttpClient");

    transport->Dispose();
    transport->Dispose();
    EXPECT_THAT(events, ElementsAre("closed"));
    Open();

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    // Can be compared with the current second because the clock stands still while `Next` waits.
    EXPECT_EQ(requests[0].Query, fmt::format("t={}", Engine::Time::UnixSeconds()));
    EXPECT_THAT(requests[0].Headers.at("deviceid"), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(requests[1].Headers.at("deviceid"), requests[0].Headers.at("deviceid"));
}

TEST_F(Http, PutsTheTestBesideAPathAndTheRequestsBelowIt)
{
    server.Serve("/game/*", {.Body = R"({"t":"reply"})"});
    // The test page resolves like a relative link: `/game/eu/` is a folder that contains it, while
    // in `/game/eu` it replaces the last segment. Requests go below `eu` in both cases.
    for (const auto& [path, test] :
         {std::pair{"/game/eu/", "/game/eu/test_connect.html"}, {"/game/eu", "/game/test_connect.html"}})
    {
        config = Configure(server.Url(path));
        Open();
        EXPECT_EQ(server.Requests().back().Path, test);
        Send("attr.set");
        Next(1);
        EXPECT_EQ(server.Requests().back().Path, "/game/eu/api/v1/request/attr.set");
    }
}

TEST_F(Http, SendsOneAtATimeSoThatTheLoginsTokenAuthorisesWhatFollows)
{
    const Testing::LogCapture log;
    // The first reply has its token only inside `data`; the second has one in both places, and the
    // outer one wins.
    for (const auto& [reply, header] :
         {std::pair{R"({"t":"user.login","data":{"token":"s3cret1"}})", "Bearer s3cret1"},
          {R"({"t":"user.login","token":"s3cret2","data":{"token":"x"}})", "Bearer s3cret2"}})
    {
        Answer("user.login", {.Body = reply});
        Open();
        transport->SendMessage(VessraObject::Make({{"t", "user.login"}, {"data", VessraObject{{"auth", "s3cret"}}}}));
        // Sent without waiting for the login's reply, so it can carry the token only if it was
        // held back until that reply was handled.
        Send("attr.get");
        EXPECT_THAT(Next(2), ElementsAre("user.login", "attr.get"));
        EXPECT_EQ(server.Requests().back().Headers.at("authorization"), header);
    }
    EXPECT_TRUE(log.Contains("<<< request [id: 0] user.login"));
    EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(Http, WrapsBatchesAndUnwrapsBothFormsOfGroup)
{
    Open();
    // The list is either `data` itself or lies under `list` inside it. The stray 5 in the first
    // form is skipped without harm to the envelope after it.
    for (const char* data : {R"([{"t":"a"},5,{"t":"b"}])", R"({"list":[{"t":"a"},{"t":"b"}]})"})
    {
        Answer("server.batch", {.Body = fmt::format(R"({{"t":"server.responses","data":{}}})", data)});
        transport->SendBatch({Envelope("a"), Envelope("b")});
        EXPECT_THAT(Next(2), ElementsAre("a", "b"));
    }
    EXPECT_EQ(server.Requests().back().Body,
              R"({"t":"server.batch","id":-100,"data":{"list":[{"t":"a","id":1},{"t":"b","id":1}]}})");

    // A batch of one goes out as a plain request. Had it been wrapped, the reply set for
    // `server.batch` would have brought `a` and `b` again.
    transport->SendBatch({Envelope("alone")});
    EXPECT_THAT(Next(1), ElementsAre("alone"));
}

TEST_F(Http, LogsEachReplyOnceAndEachEnvelopeOfAGroup)
{
    const Testing::LogCapture log;
    Open();
    Answer("attr.getAll", {.Body = R"({"t":"attr.getAll","id":1,"errorCode":"ok"})"});
    Answer("server.batch", {.Body = R"({"t":"server.responses","data":[{"t":"a"},{"t":"b"}]})"});
    Send("attr.getAll");
    transport->SendBatch({Envelope("a"), Envelope("b")});
    EXPECT_THAT(Next(3), ElementsAre("attr.getAll", "a", "b"));

    // Compares only the end of a line, whatever the log puts before the text. The group's line
    // ends with `]}`, so it does not count as a line of its last envelope.
    const auto linesOf = [&](std::string_view text) {
        return std::ranges::count_if(log.Lines(), [&](const std::string& line) { return line.ends_with(text); });
    };
    EXPECT_EQ(linesOf(R"({"t":"attr.getAll","id":1,"errorCode":"ok"})"), 1);
    EXPECT_EQ(linesOf(R"({"t":"server.responses","data":[{"t":"a"},{"t":"b"}]})"), 1);
    EXPECT_EQ(linesOf(R"({"t":"a"})"), 1);
    EXPECT_EQ(linesOf(R"({"t":"b"})"), 1);
}

TEST_F(Http, LosesOnlyTheRequestWhenThrottledOrAnsweredWithNonsense)
{
    const Testing::LogCapture log;
    Open();
    for (const LoopbackHttpServer::Reply& reply :
         std::vector<LoopbackHttpServer::Reply>{{.Status = 429},
                                                {},
                                                {.Body = "null"},
                                                {.Body = "[1]"},
                                                {.Body = R"({"token":"s3cret",})"},
                                                {.Body = R"({"token" "s3cret"})"}})
    {
        Answer("lost", reply);
        Send("lost");
        Send("next");
        // Requests go out one at a time, so the lost one is settled before `next` is answered. A
        // lone `next` shows that it led to neither a message nor a close.
        EXPECT_THAT(Next(1), ElementsAre("next")) << reply.Body;
    }
    EXPECT_TRUE(log.Contains("Expecting string but found }"));
    EXPECT_FALSE(log.Contains("s3cret"));
}

TEST_F(ImpatientHttp, LosesOnlyTheRequestThatTimesOut)
{
    const Testing::LogCapture log;
    // Never released in this test, so only the timeout can free the queue for `next`.
    Answer("slow", {.Held = true});
    Open();
    Send("slow");
    Send("next");
    EXPECT_THAT(Next(1), ElementsAre("next"));
    EXPECT_TRUE(log.Contains("Request failed OperationCanceledException"));
    EXPECT_FALSE(config->GetHttpAddress() == SPARE_HTTP_ADDRESS);
}

TEST_F(Http, ClosesOnAServerErrorAndDropsWhatWasQueued)
{
    Open();
    Answer("bad", {.Status = 500});
    Send("bad");
    Send("queued");
    EXPECT_THAT(Next(1), ElementsAre("closed"));
    EXPECT_FALSE(transport->Started());

    Open();
    // Two connection tests and `bad` make 3, so `queued` never reached the server. An error status
    // is still an answer, which is why the address is kept.
    EXPECT_EQ(server.Requests().size(), 3u);
    EXPECT_FALSE(config->GetHttpAddress() == SPARE_HTTP_ADDRESS);
}

TEST_F(Http, MovesToTheNextAddressWhenTheTestFailsOrARequestGetsNoAnswer)
{
    for (const std::string& address :
         {LoopbackHttpServer::UnreachableUrl(), server.Url("/missing/"), std::string("http://[bad. host")})
    {
        // Needs a new configuration each time, as the previous one has moved on to the spare.
        config = Configure(address);
        Start();
        EXPECT_THAT(Next(1), ElementsAre("closed")) << address;
        EXPECT_TRUE(config->GetHttpAddress() == SPARE_HTTP_ADDRESS) << address;
    }

    // Answers the connection test and is then destroyed, so the failure falls on a request of a
    // transport that is already open.
    auto vanishing = std::make_unique<LoopbackHttpServer>();
    vanishing->Serve("/test_connect.html", {});
    config = Configure(vanishing->Url());
    Open();
    vanishing.reset();
    Send("a");
    EXPECT_THAT(Next(1), ElementsAre("closed"));
    EXPECT_TRUE(config->GetHttpAddress() == SPARE_HTTP_ADDRESS);
}

TEST_F(Http, PingsKeepTheSessionAliveUntilTheyAreMissed)
{
    Open();
    // Seven steps of 61 s make 427 s, more than the 302 s that end the session below, so the limit
    // cannot be counted from the opening.
    for (int minute = 0; minute < 7; ++minute)
    {
        Engine::FrameLoop::Step(61s);
        EXPECT_THAT(Next(1), ElementsAre("server.ping"));
    }
    EXPECT_EQ(server.Requests().back().Body, R"({"t":"server.ping","id":-1})");

    // Moves the clock without running frames, so no ping goes out. The next send notices the gap
    // and closes at once, which is why `events` is read without waiting.
    Engine::Time::SkipReal(302s);
    Send("too late");
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(Http, MayBeDisposedAndReleasedInsideEachHandler)
{
    fatalEvent = "opened";
    // `Open` would not do here: it expects `opened` alone, but disposing inside that handler adds
    // `closed`.
    Start();
    EXPECT_THAT(Next(1), ElementsAre("opened", "closed"));

    Answer("group", {.Body = R"({"t":"server.responses","data":[{"t":"first"},{"t":"second"}]})"});
    Answer("bad", {.Status = 500});
    // Ending at `first` has to suppress `second` from the same reply, and ending at `closed` must
    // not report another close.
    for (const auto& [type, heard] :
         {std::pair{"group", std::vector<std::string>{"first", "closed"}}, {"bad", {"closed"}}})
    {
        fatalEvent = heard.front();
        Open();
        Send(type);
        Send("queued");
        EXPECT_EQ(Next(1), heard);
    }
    // Long enough for a ping, so a released transport that still kept its timer would be heard.
    Engine::FrameLoop::Step(2min);
    EXPECT_THAT(events, ElementsAre());
}

TEST_F(Http, DisposingCancelsWhatIsInFlight)
{
    Answer("slow", {.Body = R"({"t":"slow"})", .Held = true});
    Open();
    Send("slow");
    // The connection test is the first of the two, so at this point the slow request has reached
    // the server and its reply is outstanding.
    ASSERT_TRUE(Testing::StepUntil([&] { return server.Requests().size() == 2; }, 0s));
    const auto first = transport;
    first->Dispose();

    Start();
    const auto second = transport;
    Engine::FrameLoop::Step();
    second->Dispose();
    server.Release();

    // Accepts `opened` and nothing else, so a reply or an opening that slipped through from the
    // disposed transports would fail here.
    Open();
    EXPECT_FALSE(first->Started() || second->Started() || second->Connected());
}
