/*
 * Tests the modules and facades directly, without the hub. Delays and failures are set on the
 * local SDKs first, then the module is called and time is advanced, so that queues, timeouts and
 * fallbacks show in the journal and the log. Several tests make a tracker twice over the same
 * storage to show which sums and marks outlast a run. The last two cover the frame telemetry and
 * the journal on which the other checks rest.
 */
#include "AnalyticsTest.h"
#include "engine/core/platform/AnyPress.h"
#include "monetization/analytics/app/AppAnalyticsFacade.h"
#include "monetization/analytics/attribution/AttributionTracker.h"
#include "monetization/analytics/game/AnalyticsSdkFacade.h"
#include "monetization/analytics/product/ProductAnalyticsTracker.h"

#include <fstream>

namespace Corvana::Framework
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using enum AdFormat;

class Modules : public AnalyticsTest
{
protected:
    // Brings a tracker to the point where it may send: initialized, gate open, consent known. The
    // start entries are then drained. Tests set their tokens before calling this.
    void Start(AttributionTracker& tracker)
    {
        tracker.Initialize("app");
        OpenGate();
        tracker.TrackConsentStatus(ConsentStatus::Obtained);
        Sent();
    }
};

TEST_F(Modules, AttributionSendsOnlyKnownTokensAndLogsTheResults)
{
    AttributionTracker tracker;
    tracker.SetLevelStartToken("old");
    // Replaces the first token instead of adding to it, so "old" is unknown afterwards and is not
    // sent.
    tracker.SetLevelStartToken("new");
    tracker.RegisterToken("Round 10 Start", "round");
    tracker.RewardedAdsCountTokens()[5] = "five";
    Start(tracker);

    // Set after the start, so that the failure hits the first event and not the session. "new" is
    // a known token, but its upload fails, which leaves only "round" and "five" in the journal.
    sdks.Attribution->Upload.Failures = 1;
    for (const char* token : {"new", "old", "App started", "", "round", "five"})
        tracker.TrackEvent(token, {{"a", 1}, {"b", "x"}});
    EXPECT_THAT(Sent(ATTRIBUTION), ElementsAre("event round", "event five"));
    EXPECT_TRUE(log.Contains(R"(TrackEvent RewardedAdsCountTokens[5] five { "a": "1", "b": "x" })"));
    EXPECT_TRUE(log.Contains("EventFailureCallback The service did not answer, new"));
    EXPECT_TRUE(log.Contains("EventSuccessCallback Event tracked, round"));
}

TEST_F(Modules, AttributionPassesOnChangesButNoMissingOrFakeRecord)
{
    ProductAnalyticsTracker receiver("key", true);
    AttributionTracker tracker;
    tracker.RegisterAttributionTracker(receiver);
    // Registered twice on purpose: the receiver must still get each change once.
    tracker.RegisterAttributionTracker(receiver);
    // Without a record at the start nothing is passed on. The network named "fake" is dropped as
    // well, so "Posters" gives the only event.
    sdks.Attribution->Record.reset();
    Start(tracker);
    sdks.Attribution->ChangeAttribution({.Network = "fake"});
    sdks.Attribution->ChangeAttribution({.Network = "Posters"});

    EXPECT_THAT(Sent(PRODUCT), Contains("event Attribution").Times(1));
    EXPECT_THAT(Event(PRODUCT, "Attribution"), Has(R"({"attribution_Network": "Posters"})"));
    EXPECT_FALSE(log.Contains(R"("Network":null)"));
}

TEST_F(Modules, AttributionSumsTenRevenuesAcrossRuns)
{
    // Six ads in each run make twelve. The tenth is the fourth ad of the second run, so the first
    // run sends no sum and the second sends one: 10 × 0.125 = 1.25.
    for (int run = 0; run < 2; ++run)
    {
        AttributionTracker tracker({.FullscreenAdRevenueCustomToken = "summed"});
        Start(tracker);
        for (int ad = 0; ad < 6; ++ad)
            tracker.TrackAdRevenue(Revenue(Banner, 0.125));
        EXPECT_THAT(Sent(ATTRIBUTION), Contains("event summed").Times(run));
    }
    EXPECT_THAT(Entry(ATTRIBUTION, "event summed")["partner"],
                Has(R"({"ad_revenue_value": "1.25", "currency": "USD"})"));
}

TEST_F(Modules, AttributionReportsEachDaysFirstTapAndThresholdsOnce)
{
    // Each call makes a new tracker, as a new run would, with one press and then the given time.
    // Tracking "any" afterwards makes the tracker look at the thresholds, so "any" comes before
    // them.
    const auto play = [&](Engine::Seconds span) {
        AttributionTracker tracker({.FirstTapToken = "tap"});
        tracker.RegisterToken("First tap", "tap");
        tracker.RegisterToken("Any", "any");
        tracker.DailyUserLifeTimeTokens() = {{60, "minute"}, {600, "ten"}};
        Start(tracker);
        Engine::Platform::OnAnyPress().Raise();
        Engine::Time::SkipReal(span);
        tracker.TrackEvent("any");
        return Sent(ATTRIBUTION);
    };
    EXPECT_THAT(play(90s), ElementsAre("event tap", "event any", "event minute"));
    // Still the same day, so the tap and the one-minute threshold are not reported again.
    EXPECT_THAT(play(600s), ElementsAre("event any", "event ten"));
    // A new day starts the time from zero: 90 seconds pass the 60 but not the 600, and the first
    // tap counts again.
    Engine::Time::SkipReal(24h);
    EXPECT_THAT(play(90s), ElementsAre("event tap", "event any", "event minute"));
}

TEST_F(Modules, ProductAnalyticsSumsBannerRevenueUntilAFullScreenAdOrAPause)
{
    // This tracker is gone at the end of the line, but its 0.25 is kept and joins the 0.5 of the
    // next one to give 0.75.
    ProductAnalyticsTracker("key", true).TrackAdRevenue(Revenue(Banner, 0.25));
    ProductAnalyticsTracker tracker("key", true);
    tracker.TrackAdRevenue(Revenue(Banner, 0.5));
    EXPECT_THAT(Sent(PRODUCT), testing::Not(Contains("event Ad revenue")));

    tracker.TrackAdRevenue(Revenue(Interstitial, 2));
    EXPECT_THAT(Sent(PRODUCT), Contains("event Ad revenue").Times(2));
    // The banner sum follows the interstitial's own event, so it is the last match. As it covers
    // several ads, it has no unit or placement, and its network is given as "cumulative".
    EXPECT_EQ(Event(PRODUCT, "Ad revenue"), Json::parse(R"({"adFormat": "Banner", "revenue": 0.75,
        "networkName": "cumulative", "adUnitIdentifier": "", "placement": "", "countryCode": "DE"})"));

    // The sum was sent a moment ago, so this pause has no revenue to add. Below, a new banner ad
    // makes the pause send its revenue first and then the pause event.
    tracker.OnApplicationPause(true);
    EXPECT_THAT(Sent(PRODUCT), ElementsAre("event Application Paused"));
    EXPECT_EQ(Event(PRODUCT, "Application Paused"), nullptr);

    tracker.TrackAdRevenue(Revenue(Banner, 0.5));
    Sent();
    tracker.OnApplicationPause(true);
    EXPECT_THAT(Sent(PRODUCT), ElementsAre("event Ad revenue", "event Application Paused"));
}

TEST_F(Modules, GameAnalyticsQueuesWhileStartingAndGoesOnPastAFailingCall)
{
    int callbacks = 0;
    sdks.GameAnalytics->Start.Delay = 1s;
    // Dropped, because the queue begins with `Init`; the events after it are kept.
    AnalyticsSdkFacade::TrackEvent("before the start");
    AnalyticsSdkFacade::Init([&] { ++callbacks; });
    AnalyticsSdkFacade::TrackEvent("first");
    // A call that throws is logged, and the queue goes on to "second".
    AnalyticsSdkFacade::InvokeWhenInitialized([] { throw std::runtime_error("broken call"); });
    // Joins the start under way: its callback runs too, but the SDK is started once.
    AnalyticsSdkFacade::Init([&] { ++callbacks; });
    AnalyticsSdkFacade::TrackEvent("second");
    EXPECT_THAT(Sent(), IsEmpty());

    FrameLoop::Advance(1s);
    EXPECT_THAT(Sent(GAME), ElementsAre("event first", "event second"));
    EXPECT_TRUE(log.Contains("broken call"));
    // Once started, the callback runs at once, without another frame.
    AnalyticsSdkFacade::Init([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(sdks.GameAnalytics->Start.Calls, 1);
}

TEST_F(Modules, AppAnalyticsReleasesCallersAfterThreeSecondsAndCatchesUpLater)
{
    int callbacks = 0;
    // Longer than the three seconds that callers are made to wait, so they are released before the
    // check answers: not yet at 2.9 seconds, but at 3.1.
    sdks.AppAnalytics->DependencyCheck.Delay = 5s;
    AppAnalyticsFacade::Init([] { throw std::runtime_error("broken callback"); });
    AppAnalyticsFacade::Init([&] { ++callbacks; });
    AppAnalyticsFacade::SetUserId("77");
    AppAnalyticsFacade::SetConsent(false);
    // Of the settings made while waiting the last one counts, so a single consent entry goes out
    // with true.
    AppAnalyticsFacade::SetConsent(true);
    FrameLoop::Advance(2.9s);
    EXPECT_EQ(callbacks, 0);
    FrameLoop::Advance(0.2s);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(log.Contains("[ActionUtility] Exception in callback: broken callback"));

    // Callers are free by now, but the check is not done. Events of this time are lost, whereas
    // the user id and the consent are kept and sent later.
    AppAnalyticsFacade::LogEvent("dropped");
    FrameLoop::Advance(2s);
    AppAnalyticsFacade::LogEvent("spend", "shop", 50);
    EXPECT_THAT(Sent(APP), ElementsAre("user id", "user property vessra_user_id", "consent", "event spend"));
    EXPECT_THAT(Entry(APP, "consent"), Has(R"({"adStorage": true})"));
    EXPECT_EQ(Event(APP, "spend").dump(), R"({"shop":50})");

    // Unlike the game analytics facade, this one runs a late callback in the next frame and not at
    // once.
    AppAnalyticsFacade::Init([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    FrameLoop::Step();
    EXPECT_EQ(callbacks, 2);
}

TEST_F(Modules, AppAnalyticsStaysSilentWhenItsCheckFails)
{
    bool released = false;
    // A failed check still releases the callers, so the game is not held up. Later calls send
    // nothing, and the failure is logged once.
    sdks.AppAnalytics->DependencyCheck.Failures = 1;
    AppAnalyticsFacade::Init([&] { released = true; });
    Sent();
    AppAnalyticsFacade::SetUserId("77");
    AppAnalyticsFacade::LogEvent("dropped");
    EXPECT_TRUE(released);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("UnavailableMissing")));
}

TEST_F(Modules, BothFacadesStartANewlyInstalledSdkAsTheGameDoesWhenItStartsAgain)
{
    AnalyticsSdkFacade::Init();
    AppAnalyticsFacade::Init();
    FrameLoop::Advance(1s);
    ASSERT_TRUE(AnalyticsSdkFacade::Initialized() && AppAnalyticsFacade::Available());

    // The facades notice that their SDK was replaced: both count as not started, and events are
    // lost until `Init` is called again.
    sdks = Sdk::Local::InstallTrackers(storage.Path());
    AnalyticsSdkFacade::TrackEvent("lost");
    AppAnalyticsFacade::LogEvent("lost");
    EXPECT_FALSE(AnalyticsSdkFacade::Initialized() || AppAnalyticsFacade::Available());

    AnalyticsSdkFacade::Init();
    AppAnalyticsFacade::Init();
    FrameLoop::Advance(1s);
    AnalyticsSdkFacade::TrackEvent("kept");
    AppAnalyticsFacade::LogEvent("kept");
    EXPECT_THAT(Sent(), ElementsAre("game analytics: event kept", "app analytics: event kept"));
    // Counted on the newly installed SDK, which shows that it was itself started.
    EXPECT_EQ(sdks.GameAnalytics->Start.Calls, 1);
    EXPECT_THAT(log.Exceptions(), IsEmpty());
}

TEST_F(Modules, AppAnalyticsActivatesOnlyARemoteConfigurationThatArrived)
{
    AppAnalyticsSdkWrapper wrapper;
    // Empty until the callback runs, so that a failed fetch differs from no answer.
    std::optional<bool> result;
    sdks.AppAnalytics->Fetch.Failures = 1;
    wrapper.Fetch([&](bool success) { result = success; });
    wrapper.Init({});
    EXPECT_THAT(Sent(APP), ElementsAre("fetch configuration"));
    EXPECT_EQ(result, false);

    // An update that brings an error activates nothing; the one below with changed keys does.
    sdks.AppAnalytics->OnRemoteConfigUpdated.Raise({.Error = "offline"});
    EXPECT_FALSE(wrapper.Fetched());
    sdks.AppAnalytics->OnRemoteConfigUpdated.Raise({.UpdatedKeys = {"pace"}});
    EXPECT_THAT(Sent(APP), ElementsAre("activate configuration"));
    EXPECT_TRUE(wrapper.Fetched());
}

TEST_F(Modules, TelemetryUploadsASummaryOfTheFrames)
{
    using enum Sdk::IPerformanceTelemetry::StartResult;
    Lines uploads;
    // Declared after `uploads`, so that the subscription ends before the list it writes to is
    // destroyed.
    const Engine::Scope scope;
    sdks.PerformanceTelemetry->OnUploaded.Add(scope, [&](const std::string& name) { uploads.push_back(name); });
    EXPECT_EQ(sdks.PerformanceTelemetry->Start(), Ok);
    EXPECT_EQ(sdks.PerformanceTelemetry->Start(), AlreadyStarted);
    // 1200 frames of 250 ms make 300 seconds, which must give exactly one upload.
    for (int frame = 0; frame < 1200; ++frame)
        FrameLoop::Step(250ms);

    Sent();
    ASSERT_THAT(uploads, testing::SizeIs(1));
    EXPECT_THAT(Entry(Sdk::IPerformanceTelemetry::NAME, "upload " + uploads[0]),
                Has(R"({"frames": 1200, "averageMs": 250})"));
}

TEST_F(Modules, TheJournalSurvivesACutLineAndStaysBounded)
{
    const auto file = storage / "small.jsonl";
    // Leaves an entry cut off in the middle, without a line end. The next entry must not be joined
    // to it, and reading skips the broken part.
    std::ofstream(file) << R"({"service": "cut)";
    Sdk::Local::Journal journal(file, 1000);
    journal.Append("test", "first");
    EXPECT_THAT(journal.Read(), ElementsAre(Has(R"({"call": "first"})")));

    // A hundred entries do not fit in 1000 bytes, so older ones have to go while the newest, 99,
    // stays.
    for (int n = 0; n < 100; ++n)
        journal.Append("test", "more", {{"n", n}});
    EXPECT_LE(std::filesystem::file_size(file), 1000u);
    EXPECT_THAT(journal.Read().back(), Has(R"({"n": 99})"));
}

}
}
