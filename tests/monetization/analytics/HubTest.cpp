/*
 * Tests the hub by itself, with one recording module in place of the real services. `Launch`
 * stands for one run of the application: making a second one in the same test keeps the stored
 * preferences, which is how counts, days and reported tests are followed across runs. The recorder
 * keeps what the hub passes on, and the tests compare its lists after delivering a configuration
 * or moving the clock. They cover registration, user properties, sessions, errors, the backend
 * tracker, A/B tests and the one-time activation event.
 */
#include "AnalyticsTest.h"
#include "engine/storage/Preferences.h"
#include "monetization/analytics/BasicAnalyticsTracker.h"
#include "monetization/analytics/abtesting/ABTestAssigner.h"
#include "monetization/analytics/abtesting/ABTesting.h"
#include "support/FakeConfig.h"
#include "vessra/core/services/DefaultVessraServicesFactory.h"
#include "vessra/core/services/VessraServices.h"

namespace Corvana::Framework
{
namespace
{

using Engine::Preferences;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Implements only some of the tracker interfaces, so it sees what the hub sends as an event, a
// user property or a set of tests. Calls such as `TrackAppReady` arrive here as events with their
// text names.
struct Recorder : IAnalyticsTrackerModule,
                  IEventAnalyticsTracker,
                  ISetUserPropertyAnalyticsTracker,
                  IABTestsAnalyticsTracker
{
    bool Enabled() const override { return enabled; }
    void SetEnabled(bool value) override { enabled = value; }
    // Replaces the earlier values, so the member holds only the latest report and stays empty if
    // there was none.
    void TrackABTests(const TestValues& values) override { tests = values; }

    void TrackEvent(const std::string& type, const Json& values) override
    {
        events.push_back(type);
        last = values;
    }

    void SetUserProperty(const std::string& name, const UserPropertyValue& value) override
    {
        // Stores the value as JSON, so the text "5" would appear as n="5" and the number as n=5.
        properties.push_back(name + "=" + value.ToJson().dump());
    }

    bool enabled = true;
    Lines events;
    Json last;
    Lines properties;
    TestValues tests;
};

/// One run of the application, with a module that takes only events, user properties and tests.
struct Launch
{
    Launch()
    {
        hub.RegisterTracker(recorder, "use_recorder");
        hub.Initialize(config);
    }

    // Declared before the hub, so that it is destroyed after the hub that was initialized with it.
    Testing::FakeConfig config{std::make_unique<ABTestAssigner>()};
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    BasicAnalyticsTracker hub;
};

using Hub = AnalyticsTest;

TEST_F(Hub, AModuleRegisteredTwiceIsCalledOnceAndKeepsItsFirstKey)
{
    Launch run;
    run.hub.RegisterTracker(run.recorder, "other");
    run.hub.TrackAppReady();
    // The two keys disagree on purpose. The module ends up disabled, so the key of the first
    // registration counts and "other" is ignored.
    run.config.Deliver({{"use_recorder", false}, {"other", true}});
    EXPECT_THAT(run.recorder->events, ElementsAre("App started", "App ready"));
    EXPECT_FALSE(run.recorder->enabled);
}

TEST_F(Hub, SendsAUserPropertyOnlyWhenItChangesAndAllAgainWithTheConfiguration)
{
    Launch run;
    // Drops what the launch itself has sent, such as the build target.
    run.recorder->properties.clear();
    run.hub.SetUserProperty("a", "text");
    run.hub.SetUserProperty("a", std::string("text"));
    run.hub.SetUserProperty("b", 5);
    // The type is part of the comparison: 5 as an `int` and 5 as an `int64_t` differ, so "b=5"
    // goes out twice, and the third, identical call sends nothing. The two kinds of text above
    // count as equal.
    run.hub.SetUserProperty("b", std::int64_t{5});
    run.hub.SetUserProperty("b", std::int64_t{5});
    EXPECT_THAT(std::exchange(run.recorder->properties, {}), ElementsAre(R"(a="text")", "b=5", "b=5"));

    // Even an empty configuration makes the hub send all it holds again. The test name is then
    // null, because no test was delivered.
    run.config.Deliver(Json::object());
    EXPECT_THAT(run.recorder->properties,
                ElementsAre(R"(BuildTarget="AndroidStore")", R"(a="text")", "b=5", "testName=null"));
}

TEST_F(Hub, AddsToWhateverAUserPropertyHeld)
{
    Launch run;
    // The held value is first turned into a whole number, with halves going to the even neighbour:
    // 2.5 becomes 2 and gives 3, while 3.5 becomes 4 and gives 5. The text "4" is read as a number
    // and true counts as 1. Other text, an object and the far too large 1e12 count as 0, so the
    // result is 1.
    const std::pair<UserPropertyValue, const char*> cases[] = {{"4", "n=5"},           {"four", "n=1"}, {2.5, "n=3"},
                                                               {3.5f, "n=5"},          {true, "n=2"},   {1e12, "n=1"},
                                                               {Json::object(), "n=1"}};
    for (const auto& [held, sent] : cases)
    {
        run.hub.SetUserProperty("n", held);
        run.hub.AddUserProperty("n", 1);
        EXPECT_EQ(run.recorder->properties.back(), sent) << held.ToJson();
    }
}

TEST_F(Hub, CountsSessionsDaysAndForegroundTimeAcrossRuns)
{
    Engine::Time::SetUtcNow(std::chrono::sys_days(2024y / 3 / 7) + 14h + 5min + 9s);
    {
        Launch first;
        // Resuming without an earlier pause sends no event, and neither does the second pause in a
        // row below.
        first.hub.OnApplicationPause(false);
        FrameLoop::Step(10s);
        first.hub.OnApplicationPause(true);
        first.hub.OnApplicationPause(true);
        FrameLoop::Step(100s);
        first.hub.TrackAppReady();
        FrameLoop::Step(100s);
        first.hub.OnApplicationPause(false);
        FrameLoop::Step(5.5s);
        first.hub.OnApplicationFocus(false);
        EXPECT_THAT(first.recorder->events,
                    ElementsAre("App started", "Application Paused", "App ready", "Application Unpaused"));
        // Session time includes the pause: 10 + 100 + 100 + 5.5 = 215.5 seconds. Foreground time
        // leaves out the 200 paused seconds, and its 15.5 are read as 15 in the next run.
        EXPECT_NEAR(first.hub.CommonEventProperties().SessionTime().count(), 215.5, 0.001);
        first.hub.CommonEventProperties().SetMaxLevel(10);
    }
    // Days are full spans of 24 hours since installation, not calendar dates: 36 hours make day 1,
    // although the date has moved on by two.
    Engine::Time::SkipReal(36h);
    // The length of this frame gives the reported rate: 1 / 0.02 = 50.
    FrameLoop::Step(20ms);

    Launch second;
    auto& common = second.hub.CommonEventProperties();
    // A lower value does not replace the stored maximum of 10.
    common.SetMaxLevel(3);
    EXPECT_THAT(second.recorder->last, Has(R"({"count": 1})"));
    EXPECT_EQ(common.TotalInAppTime(), 15s);
    EXPECT_EQ(common.MaxLevel(), 10);
    EXPECT_EQ(common.Day(), 1);
    EXPECT_THAT(common.CustomProperties, Has(R"({"installDate": "03/07/2024 14:05:09", "fps": 50})"));

    const int installed = Preferences::GetInt("installDateTS");
    // Only an earlier, non-zero time moves the installation date. The first two offers are
    // ignored; the third moves it back a day, so 36 + 24 = 60 hours make day 2.
    for (const int offered : {installed + 5, 0, installed - 86400})
        second.hub.SetRegistrationTimestamp(offered);
    EXPECT_EQ(Preferences::GetInt("installDateTS"), installed - 86400);
    EXPECT_EQ(common.Day(), 2);
}

TEST_F(Hub, ReportsErrorsUntilItIsDisposed)
{
    Launch run;
    run.hub.TrackError("Rewards", std::make_exception_ptr(std::runtime_error("no row")), {{"level", 3}});
    EXPECT_THAT(run.recorder->last, Has(R"({"level": 3, "type": "Exception", "logh": "Rewards - no row"})"));

    // An ordinary error on the console is not reported, while an exception is. The final list
    // therefore has two errors: the tracked one and "unhandled".
    Engine::Console::Error("handled");
    Engine::Console::Exception("unhandled");
    EXPECT_THAT(run.recorder->last, Has(R"({"logh": "unhandled"})"));
    EXPECT_TRUE(run.recorder->last.contains("stackTrace"));

    run.hub.Dispose();
    Engine::Console::Exception("too late");
    EXPECT_THAT(run.recorder->events, ElementsAre("App started", "Error", "Error"));
}

TEST_F(Hub, BecomesTheBackendClientsTrackerWhileItLives)
{
    // Held by pointer so that the hub can be destroyed in mid-test. The separate copy of the
    // recorder keeps its events readable afterwards.
    auto run = std::make_unique<Launch>();
    const auto recorder = run->recorder;
    // The backend services start a second after the hub, which shows that the hub waits for them
    // and attaches later.
    FrameLoop::Advance(1s);
    Vessra::VessraServices::Initialize(std::make_shared<Vessra::DefaultVessraServicesFactory>());
    FrameLoop::Step();

    auto& backend = Vessra::VessraServices::Analytics().GetTracker(0);
    backend.TrackEvent("Connected", nullptr);
    // This code is an expected answer to this request, so it is not to be tracked; another code
    // for the same request is.
    EXPECT_FALSE(run->hub.CheckErrorCodeTracking("clan.get", "userNotInClan"));
    EXPECT_TRUE(run->hub.CheckErrorCodeTracking("clan.get", "denied"));
    run.reset();
    // The backend's tracker is still there once the hub is gone, but its events no longer reach
    // the recorder.
    backend.TrackEvent("Closed", nullptr);
    EXPECT_THAT(recorder->events, ElementsAre("App started", "Vessra Event"));
}

TEST_F(Hub, ReportsATestValueOnceAndAgainWhenItChanges)
{
    // Each call is a new run over the same preferences, so what one call reports affects the next.
    const auto reported = [](const Json& values) {
        Launch run;
        run.config.Deliver(values);
        return run.recorder->tests;
    };
    // Stored text that can't be parsed counts as nothing reported yet, so both tests go out below.
    // The key "other" is not taken for a test, and the number 2 is reported as text.
    Preferences::SetString("Analytics.ABTests", "[damaged");
    EXPECT_EQ(reported({{"test_name", "spring"}, {"test_pace", 2}, {"other", 1}}),
              (TestValues{{"test_name", "spring"}, {"test_pace", "2"}}));
    EXPECT_EQ(reported({{"test_name", "spring"}, {"test_pace", 2}}), TestValues());

    const auto abTests = R"([{"name": "test_pace", "active": false, "variations": [{"value": "3"}, {"value": "4"}]}])";
    // The inactive test takes its first variation, 3, in place of the delivered 2. That differs
    // from the last report, so it alone is sent again.
    EXPECT_EQ(reported({{"test_name", "spring"}, {"test_pace", 2}, {"abtests", abTests}}),
              (TestValues{{"test_pace", "3"}}));
    EXPECT_EQ(Preferences::GetString("Analytics.ABTests"), R"({"test_name":"spring","test_pace":"3"})");
}

TEST_F(Hub, ALaunchHoldsEachTestOnce)
{
    const auto testsOf = [](const Json& values) {
        Launch run;
        run.config.Deliver(values);
        // The list belongs to the process and not to the hub, so a launch that merely added to it
        // would give 2 the second time.
        return ABTesting::Tests().size();
    };
    const auto abTests = R"([{"name": "test_pace", "active": false, "variations": [{"value": "3"}, {"value": "4"}]}])";
    EXPECT_EQ(testsOf({{"abtests", abTests}}), 1u);
    EXPECT_EQ(testsOf({{"abtests", abTests}}), 1u) << "as in a game made again in the process";
}

TEST_F(Hub, TheActivationEventWaitsForTheGateInGameTime)
{
    Launch run;
    run.config.Deliver({{"test_name", "spring"}});
    // With game time stopped, a second on the clock doesn't count towards the wait, even though
    // the gate is open and the configuration has arrived.
    Engine::Time::SetScale(0);
    OpenGate();
    FrameLoop::Advance(1s);
    EXPECT_THAT(run.recorder->events, ElementsAre("App started"));

    Engine::Time::SetScale(1);
    FrameLoop::Advance(1s);
    EXPECT_THAT(run.recorder->events, ElementsAre("App started", "TutorialDecide"));
    EXPECT_EQ(run.recorder->last.dump(), R"({"test_name":"spring"})");
    EXPECT_THAT(run.recorder->properties, Contains("TutorialDecide=true"));
    EXPECT_EQ(Preferences::GetInt("ActivationEventSent"), 1);
}

TEST_F(Hub, TheActivationEventNeedsAFetchInTheFirstSession)
{
    OpenGate();
    {
        Launch offline;
        offline.config.WaitForLocalCopy();
        // Long enough for the configuration to fall back on its local copy, which the assertion
        // below confirms. It is then initialized, but not fetched.
        FrameLoop::Advance(20s);
        ASSERT_TRUE(offline.config.Initialized());
        EXPECT_THAT(offline.recorder->events, ElementsAre("App started"));
    }
    Launch second;
    second.config.Deliver(Json::object());
    FrameLoop::Advance(1s);
    EXPECT_THAT(second.recorder->events, ElementsAre("App started"));
    // The event was not sent in either run, yet both flags are set: they mark the chance as used
    // up, so a fetch in the second session does not bring the event back.
    EXPECT_EQ(Preferences::GetInt("ActivationEventSent"), 1);
    EXPECT_EQ(Preferences::GetInt("Analytics.VessraTestsActivationSent"), 1);
}

}
}
