#include "engine/core/Application.h"
#include "support/ScriptedContext.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/services/communicator/UnauthorizedRequest.h"
#include "vessra/services/queries/UserAttributeGetter.h"

namespace
{

using namespace Corvana::Vessra;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Reconnecting : public Testing::ScriptedContext, IVessraCommunicatorAnalyticsTracker
{
protected:
    Reconnecting()
    {
        Auth().SetAutoLogin(false);
        Communicator().ConnectionFailed.Add(scope, [this](bool willRestore) { failures.push_back(willRestore); });
        VessraServices::Analytics().SetTracker(this);
    }
    ~Reconnecting() override { VessraServices::Analytics().SetTracker(nullptr); }

    std::vector<bool> failures;
    std::vector<std::string> events;

private:
    bool IsInitialized() const override { return true; }
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    bool CheckErrorCodeTracking(const std::string&, const std::string&) override { return true; }
    void TrackError(const std::string&, const std::exception_ptr&, const Json&) override {}
    void TrackEvent(const std::string&, const Json& properties) override
    {
        if (const std::string name = properties["event_type"]; !name.starts_with("Tables"))
            events.push_back(name);
    }
};

TEST_F(Reconnecting, TriesThreeTimesWithGrowingDelaysAndReportsTheOutageOnce)
{
    Connect();
    for (int attempt = 1; attempt <= 3; ++attempt)
    {
        Drop();
        Advance(attempt * 0.5 - 0.05);
        EXPECT_EQ(connectionAttempts, attempt);
        Advance(0.6);
        EXPECT_EQ(connectionAttempts, attempt + 1);
    }
    Drop();
    Advance(20);
    EXPECT_EQ(connectionAttempts, 4);
    EXPECT_THAT(failures, ElementsAre(true, true, true, false));

    Connect();
    Drop();
    EXPECT_TRUE(failures.back()) << "an opened connection starts the count again";
    EXPECT_THAT(events,
                ElementsAre("Communicator Start Connection", "Communicator Connected", "Communicator Disconnected",
                            "Communicator Connected", "Communicator Disconnected"));
}

TEST_F(Reconnecting, StartAndDisconnectBothCancelTheScheduledAttempt)
{
    Connect();
    Drop();
    Connect();
    Advance(5);
    EXPECT_EQ(connectionAttempts, 2);

    Drop();
    Communicator().Disconnect();
    Advance(5);
    EXPECT_EQ(connectionAttempts, 2);
    EXPECT_THAT(failures, ElementsAre(true, true));
}

TEST_F(Reconnecting, DisconnectingIsFinalEvenFromInsideTheFailure)
{
    Connect();
    Communicator().Disconnect();
    EXPECT_THAT(failures, ElementsAre(false));

    Communicator().ConnectionFailed.Add(scope, [this](bool) { Communicator().Disconnect(); });
    Connect();
    Drop();
    Advance(5);
    EXPECT_EQ(connectionAttempts, 2);
}

TEST_F(Reconnecting, AHandlerMayDestroyTheContext)
{
    Communicator().ConnectionFailed.Add(scope, [this](bool) { context.reset(); });
    Connect();
    Drop();
    Advance(5);
    EXPECT_EQ(connectionAttempts, 1);
}

TEST_F(Reconnecting, AnErrorReachesEveryHandlerAndAnalyticsThoughOneHandlerThrows)
{
    std::string heard;
    Communicator().MessageReceived.Add(scope, [](auto&&...) { throw std::runtime_error("broken"); });
    Communicator().MessageReceived.Add(scope, [&](const std::string& type, auto&&...) { heard = type; });
    Connect();
    Push("shop.news", "closed");
    EXPECT_EQ(heard, "shop.news");
    EXPECT_EQ(events.back(), "ErrorCode not ok");
}

TEST_F(Reconnecting, QuittingDisposesOnceAndWithoutAFailure)
{
    int destroyed = 0;
    Communicator().PreDestroy.Add(scope, [&] { ++destroyed; });
    Api::VessraApiContextFactory().CreateContext(1);
    Connect();

    Engine::Application::NotifyQuitting();
    EXPECT_TRUE(context->IsDisposed());
    EXPECT_EQ(Communicator().Client(), nullptr);
    context.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_THAT(failures, IsEmpty());
}

TEST_F(Reconnecting, EachQuitDisposesInOrderTheContextsMadeSinceTheLast)
{
    std::vector<int> disposed;
    const auto record = [&](const auto& made, int id) {
        made->Communicator().PreDestroy.Add(scope, [&disposed, id] { disposed.push_back(id); });
    };
    record(context, 0);
    const auto first = Api::VessraApiContextFactory().CreateContext(1);
    record(first, 1);
    Engine::Application::NotifyQuitting();
    EXPECT_THAT(disposed, ElementsAre(0, 1));

    // The process goes on and runs the game anew.
    Engine::Application::Reset();
    const auto second = Api::VessraApiContextFactory().CreateContext(2);
    record(second, 2);
    EXPECT_FALSE(second->IsDisposed());
    Engine::Application::NotifyQuitting();
    EXPECT_THAT(disposed, ElementsAre(0, 1, 2));
}

class Requests : public Testing::ScriptedContext
{
protected:
    void Ask(const std::string& type, VessraObjectPtr data = nullptr)
    {
        context->CreateRequest(type, std::move(data))->Request([this](const std::string& errorCode, const auto&) {
            answers.push_back(errorCode);
        });
    }

    static VessraObjectPtr Key(const char* key) { return VessraObject::Make({{"key", key}}); }

    std::vector<std::string> answers;
};

TEST_F(Requests, AreSentOnceAndMatchedByIdOrByAPushOfTheirType)
{
    LogIn();
    const RequestPtr request = context->CreateRequest("attr.set");
    request->Request([](auto&&...) { throw std::runtime_error("broken"); });
    request->Request();
    Ask("attr.set");
    EXPECT_THAT(Sent("attr.set"), SizeIs(2));

    Push("attr.set", "first", nullptr, Sent("attr.set")[0]["id"]);
    Push("attr.inc");
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(Communicator().Requests(), SizeIs(1));
    Push("attr.set", "pushed");
    Answer("attr.set", "late");
    EXPECT_THAT(answers, ElementsAre("pushed"));
    EXPECT_THAT(Communicator().Requests(), IsEmpty());
}

TEST_F(Requests, WaitForTheLoginUnderWayButNotForALaterConnection)
{
    Ask("too.early");
    BeginLogin();
    Ask("attr.getAll", VessraObject::Make({{"token", "t0k3n"}}));
    EXPECT_THAT(Sent("attr.getAll"), IsEmpty());
    Answer("user.login");
    EXPECT_THAT(Sent("attr.getAll"), SizeIs(1));
    EXPECT_THAT(Sent("too.early"), IsEmpty());
    EXPECT_FALSE(log.Contains("t0k3n"));

    Drop();
    EXPECT_THAT(Communicator().Requests(), IsEmpty());
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(Requests, ThatCannotBeSentSaySo)
{
    Communicator().AllowRequestsToWaitForLogin = false;
    Ask("attr.get");
    Ask("");
    UnauthorizedRequest::Create(nullptr, "attr.get")->Request([&](auto& code, auto&) { answers.push_back(code); });
    EXPECT_THAT(answers, ElementsAre("notReady", "invalidData", "notReady"));
}

TEST_F(Requests, AreRetriedThreeTimesWhileTheServiceIsOffline)
{
    LogIn();
    Ask("attr.set");
    for (std::size_t sent = 1; sent <= 3; ++sent)
    {
        Answer("attr.set", "serviceOffline");
        Advance(0.9);
        EXPECT_THAT(Sent("attr.set"), SizeIs(sent));
        Advance(0.2);
    }
    EXPECT_THAT(answers, IsEmpty());
    Answer("attr.set", "serviceOffline");
    EXPECT_THAT(answers, ElementsAre("serviceOffline"));
}

TEST_F(Requests, ShareTheReplyOfAnEarlierQueryThatAsksForAtLeastAsMuch)
{
    LogIn();
    Ask("attr.get", Key("coins"));
    Ask("attr.get", Key("coins"));
    Ask("attr.get");
    EXPECT_THAT(Sent("attr.get"), SizeIs(1));
    Ask("attr.get", Key("skips"));
    Ask("attr.get", VessraObject::Make({{"key", "coins"}, {"userID", 3}}));
    ASSERT_THAT(Sent("attr.get"), SizeIs(3));

    Push("attr.get", "ok", nullptr, Sent("attr.get")[0]["id"]);
    EXPECT_THAT(answers, SizeIs(3));
}

TEST_F(Requests, AreNotMergedIntoOneThatWaitsToRetry)
{
    LogIn();
    Ask("attr.getAll");
    Answer("attr.getAll", "serviceOffline");
    Ask("attr.getAll");
    Answer("attr.getAll");
    EXPECT_THAT(answers, ElementsAre("ok"));
    Advance(1.1);
    Answer("attr.getAll");
    EXPECT_THAT(answers, ElementsAre("ok", "ok"));
}

TEST_F(Requests, AreNotMergedIntoAReplyThatIsBeingDelivered)
{
    LogIn();
    context->CreateRequest("attr.getAll")->Request([this](auto&&...) { Ask("attr.getAll"); });
    Ask("attr.getAll");
    Answer("attr.getAll", "first");
    Answer("attr.getAll", "second");
    EXPECT_THAT(answers, ElementsAre("first", "second"));
}

TEST_F(Requests, ForARoomWaitUntilItIsJoinedAndEndWithIt)
{
    LogIn();
    Ask("room.event");
    EXPECT_THAT(Sent("room.event"), IsEmpty());
    Push("room.join", "alreadyInRoom");
    EXPECT_THAT(Sent("room.event"), SizeIs(1));

    Ask("room.leave");
    Advance(0.1);
    EXPECT_THAT(Communicator().Requests(), SizeIs(1)) << "leaving waits for no reply";
    Push("room.dead");
    EXPECT_THAT(Communicator().Requests(), IsEmpty());
    Ask("room.leave");
    EXPECT_THAT(answers, ElementsAre("notReady"));
}

TEST_F(Requests, ReadOtherAccountsAttributesAndCallAReplyWithoutDataAnError)
{
    LogIn();
    const auto one = [this](const std::string& code, const std::string& key, const VessraValue& value) {
        answers.push_back(code + " " + key + " " + VessraObject::ConvertToJSONString(value));
    };
    const auto many = [this](const std::string& code, const VessraObjectPtr& values) {
        answers.push_back(code + " " + (values ? values->ToLibraryJSONString() : "none"));
    };
    const UserAttributeGetter getter(&Communicator());

    getter.GetUserAttribute(3, "coins", one);
    EXPECT_EQ(SentData("attr.get"), (Json{{"userID", 3}, {"key", "coins"}}));
    Answer("attr.get", "ok", {{"key", "coins"}, {"val", 5}});
    getter.GetUserAttribute("dvid", "other", "skips", one);
    Answer("attr.get");
    UserAttributeGetter(nullptr).GetUserAttribute(3, "payer", one);
    getter.GetUserAttributes(3, {"a", "b"}, many);
    Answer("attr.getMulti", "ok", Json::parse(R"({"data": [{"key": "a", "val": 1}, 4, {"key": "b"}]})"));
    getter.GetUserAttributes(3, {"a"}, many);
    Answer("attr.getMulti", "ok", {{"data", 4}});
    UnauthorizedUserAttributeGetter(&Communicator())
        .GetUserAttribute("dvid", "other", "coins",
                          [&](auto& code, auto& name, auto& key, auto& value) { one(code + " " + name, key, value); });
    Answer("auth.getAttr", "ok", {{"name", "Kim"}, {"key", "coins"}, {"val", 9}});

    EXPECT_THAT(answers, ElementsAre("ok coins 5", "error skips null", "error payer null", R"(ok {"a":1,"b":null})",
                                     "error none", "ok Kim coins 9"));
}

}
