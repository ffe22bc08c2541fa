/*
 * Checks how the analytics service turns calls on its per-context trackers into calls on an
 * outside hub. The hub here writes down what reaches it as plain lines and expects to be called on
 * the main thread, so a test can act from a worker and then compare the order of arrival. Nothing
 * is forwarded until SetTracker supplies a hub that reports itself initialised.
 */
#include "engine/core/ThreadPool.h"
#include "support/InstalledServices.h"
#include "support/Stepping.h"
#include "vessra/core/message/VessraObject.h"
#include "vessra/core/services/VessraAnalyticsService.h"

#include <gmock/gmock.h>

namespace Corvana::Vessra
{
namespace
{

using namespace std::chrono_literals;
using Engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;

// One object plays both tracker roles, so a single list shows events and errors in their common
// order. Reports of refused requests go to notOk instead, which keeps their JSON whole for lookups
// by key.
struct Hub : IVessraCommunicatorAnalyticsTracker, IVessraErrorsTracker
{
    bool IsInitialized() const override
    {
        EXPECT_TRUE(Engine::MainThread::IsCurrent());
        return initialized;
    }
    void SetUserId(const std::string& uid) override { Note("user", uid); }
    void SetUserProperty(const std::string& name, const std::string& value) override { Note(name, value); }
    void TrackEvent(const std::string& name, const Json& properties) override { Note(name, properties.dump()); }
    void TrackError(const std::string& name, const std::exception_ptr&, const Json& properties) override
    {
        Note(name, properties.dump());
    }
    bool CheckErrorCodeTracking(const std::string&, const std::string& errorCode) override
    {
        EXPECT_TRUE(Engine::MainThread::IsCurrent());
        return errorCode != "userNotInClan";
    }
    void TrackNotOk(const Json& properties) override { notOk.push_back(properties); }

    void Note(const std::string& what, const std::string& value)
    {
        EXPECT_TRUE(Engine::MainThread::IsCurrent());
        calls.push_back(what + ": " + value);
    }

    bool initialized = true;
    std::vector<std::string> calls;
    std::vector<Json> notOk;
};

class Analytics : public testing::Test
{
protected:
    Testing::InstalledServices services;
    Hub hub;
    VessraAnalyticsService service{&hub};
};

TEST_F(Analytics, IdsWaitForTheHubWhileEventsAreDropped)
{
    // Both contexts get the same calls, yet the final list has three lines: the user ID arrives
    // once, while the debug ID arrives for each context, with the number in front for context 2.
    for (const int context : {0, 2})
    {
        service.GetTracker(context).SetUserId("u1");
        service.GetTracker(context).SetDebugId("d1");
        service.GetTracker(context).TrackEvent("no hub");
    }
    hub.initialized = false;
    service.SetTracker(&hub);
    service.GetTracker(0).TrackError("not initialised", nullptr);
    EXPECT_THAT(hub.calls, testing::IsEmpty());

    hub.initialized = true;
    service.SetTracker(&hub);
    // Setting the same hub again must not replay the IDs, or the list below would show them twice.
    service.SetTracker(&hub);
    service.SetTracker(nullptr);
    service.GetTracker(0).TrackEvent("hub gone");
    EXPECT_THAT(hub.calls, ElementsAre("user: u1", "debugID: d1", "2 debugID: d1"));
}

TEST_F(Analytics, AWorkersEventsArriveOnTheMainThreadWithTheCommonProperties)
{
    service.SetTracker(&hub);
    Testing::Await(Engine::ThreadPool::Run([&] {
        service.GetTracker(0).SetPingTime(125ms);
        service.GetTracker(0).TrackEvent("Response not found", {{"request_id", 7}});
        service.GetTracker(0).TrackError("failed", nullptr);
        // Times are kept per context and sent in milliseconds: 125ms appears as 125.0 in context 0
        // alone, 2s as 2000.0 in context 5 alone. Context 5 also adds its number to errors, where
        // context 0 passes null.
        service.GetTracker(5).SetServerReaction(2s);
        service.GetTracker(5).TrackEvent("Other");
        service.GetTracker(5).TrackError("failed", nullptr);
        service.GetTracker(0).SetUserId("u2");
    }));
    EXPECT_THAT(hub.calls, ElementsAre(R"(Vessra Event: {"request_id":7,"event_type":"Response not found",)"
                                       R"("vessra_package_version":"7.3.2-main","ping_time":125.0})",
                                       "failed: null",
                                       R"(Vessra Event: {"event_type":"Other","vessra_package_version":"7.3.2-main",)"
                                       R"("vsesra_context":5,"server_reaction":2000.0})",
                                       R"(failed: {"vsesra_context":5})", "user: u2"));
}

TEST_F(Analytics, ARefusalIsTrackedWithoutItsCredentialsIfTheHubWantsIt)
{
    service.SetTracker(&hub);
    Testing::Await(Engine::ThreadPool::Run([&] {
        auto& tracker = service.GetTracker(0);
        // The hub declines this code, so only the second call may leave a trace: one event and one
        // notOk entry.
        tracker.TrackErrorCodeNotOk("clan.get", "userNotInClan", nullptr);
        tracker.TrackErrorCodeNotOk("auth.bind", "taken",
                                    VessraObject::Make({{"authInt", "hunter2"}, {"provider", "fb"}}));
    }));

    EXPECT_THAT(hub.calls, ElementsAre(AllOf(HasSubstr("provider"), Not(HasSubstr("hunter2")))));
    ASSERT_EQ(hub.notOk.size(), 1u);
    EXPECT_EQ(hub.notOk[0]["event_type"], "ErrorCode not ok");
    EXPECT_EQ(hub.notOk[0]["error_code"], "taken");
}

}
}
