#include "engine/storage/Preferences.h"
#include "monetization/ads/AdEvents.h"
#include "monetization/ads/AdTimeScaleController.h"
#include "monetization/ads/MockAdService.h"
#include "monetization/ads/consent/ConsentService.h"
#include "monetization/ads/mediation/MediationAdService.h"
#include "support/StandInTest.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

using namespace Corvana::Framework;
using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// Turns each ad notice into one line of text, such as "clicked Interstitial Here", so that a test
// can compare kind, format, placement and order in one go.
struct Tracker : IAdStatusAnalyticsTracker, IAdRevenueAnalyticsTracker, IAdSdkInitializedTracker, IConsentTracker
{
    void TrackAdLoaded(IAdAnalyticsEventProperties& ad) override { Note("loaded", ad); }
    void TrackAdCalled(IAdShownAnalyticsEventProperties& ad) override { Note("called", ad); }
    void TrackAdClicked(IAdAnalyticsEventProperties& ad) override { Note("clicked", ad); }
    void TrackAdClosed(IAdAnalyticsEventProperties& ad) override { Note("closed", ad); }
    void TrackAdSdkInitialized() override { calls.push_back("sdk"); }
    void TrackConsentStatus(ConsentStatus status) override { statuses.push_back(status); }

    void TrackAdShown(IAdShownAnalyticsEventProperties& ad) override
    {
        // `AsRewarded` gives null for other formats. For a rewarded ad the running count joins the
        // text, as in "shown#8 Rewarded There".
        const auto* rewarded = AsRewarded(ad);
        Note(rewarded ? fmt::format("shown#{}", rewarded->TotalRewardedAdsCount) : "shown", ad);
    }

    void TrackAdRevenue(IAdRevenueAnalyticsEventProperties& ad) override
    {
        // Kept before `Note`, which may throw, so the record survives a broken tracker.
        revenue.push_back(ad);
        Note("revenue", ad);
    }

    void Note(const std::string& what, IAdAnalyticsEventProperties& ad)
    {
        if (broken)
            throw std::runtime_error("broken tracker");
        calls.push_back(fmt::format("{} {} {}", what, ToString(ad.AdInfo.AdFormat), ad.AdInfo.Placement));
    }

    bool broken = false;
    std::vector<std::string> calls;
    std::vector<ConsentStatus> statuses;
    std::vector<AdRevenueAnalyticsEventProperties> revenue;
};

class AdsTest : public Testing::StandInTest
{
protected:
    // The listeners in `scope` point to the service and to this fixture, so they go first. The
    // service goes next, while the tracker and the consent service that it was given still exist.
    // The controller's state is static and would reach the next test, so it is reset at the end.
    ~AdsTest() override
    {
        scope.Clear();
        ads.reset();
        AdTimeScaleController::Reset();
    }

    void Start(const MediationAdServiceConfig& units = {"interstitial", "rewarded", "banner"})
    {
        // Call this once per test: a second call would add both listeners again, and each result
        // would be recorded twice.
        ads.emplace(units, &tracker, consent);
        Application::OnPause().Add(scope, &*ads, &MediationAdService::OnApplicationPause);
        EventDispatcher::AddListener<RewardedAdResultEvent>(
            scope, [this](const RewardedAdResultEvent& event) { results.push_back(event.Success); });
        ads->Initialize();
    }

    /// With consent given and every format loaded.
    void StartReady()
    {
        // The answer is given before anybody asks, so these tests begin past the form. The second
        // of waiting lets the loads finish, and the calls made on the way are cleared so that a
        // test sees only its own.
        Sdks().Consent.Accept();
        consent.RequestConsentInformation(nullptr);
        Start();
        Advance(1);
        tracker.calls.clear();
    }

    bool ShowInterstitial(bool force = false)
    {
        // A refused show is answered too, with false and before this returns. That is why a
        // refused second show stands before the first ad's true in `answers`.
        return ads->Interstitial().Show(force, "Here", [this](bool shown) { answers.push_back(shown); });
    }

    bool ShowVideo()
    {
        // The reward's name has to come back unchanged, whether the video succeeded or not.
        return ads->Rewarded().Show("coins", "There", [this](bool success, const std::string& reward) {
            EXPECT_EQ(reward, "coins");
            answers.push_back(success);
        });
    }

    // Pausing and resuming happen at once; the short wait gives an ad triggered by the return time
    // to open.
    static void LeaveAndReturn()
    {
        Application::SetPaused(true);
        Application::SetPaused(false);
        Advance(0.1);
    }

    static auto& Interstitial() { return Sdks().Ads.Interstitial(); }
    static auto& Video() { return Sdks().Ads.Rewarded(); }
    static auto& Banner() { return Sdks().Ads.Banner(); }

    // The order matters: `consent` takes the tracker's address, and the service takes both, so
    // each member is declared after those it uses and destroyed before them.
    Tracker tracker;
    Ads::ConsentService consent{&tracker};
    std::optional<MediationAdService> ads;
    std::vector<bool> answers;
    std::vector<bool> results;
};

TEST_F(AdsTest, TimeScaleComesBackAsItWas)
{
    Time::SetScale(0);
    // `Zero` has saved nothing yet, so there is no earlier scale to go back to and the result is
    // 1.
    AdTimeScaleController::Restore();
    EXPECT_EQ(Time::Scale(), 1);

    Time::SetScale(0.5f);
    AdTimeScaleController::Zero();
    // The second call must not save the 0 left by the first, or 0.5 would be lost.
    AdTimeScaleController::Zero();
    EXPECT_EQ(Time::Scale(), 0);
    // Disabling gives the scale back at once and turns later calls of `Zero` into no-ops.
    AdTimeScaleController::SetEnabled(false);
    EXPECT_EQ(Time::Scale(), 0.5f);
    AdTimeScaleController::Zero();
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(AdsTest, ConsentIsAskedOnceWithTimeStoppedAndReachesTheSdk)
{
    std::string order;
    // Two requests before the answer share one update and one form. Both are released by the
    // answer itself, while the request made after it is answered on the spot: no time passes
    // before the order is checked.
    consent.RequestConsentInformation([&] { order += 'a'; });
    consent.RequestConsentInformation([&] { order += 'b'; });
    Start();
    ads->Initialize();
    Advance(1);
    EXPECT_TRUE(Sdks().Consent.Screen.IsOpen());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Sdks().Ads.HasUserConsent());

    Sdks().Consent.Accept();
    consent.RequestConsentInformation([&] { order += 'c'; });
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Sdks().Consent.Updating.Calls, 1);
    EXPECT_EQ(Sdks().Ads.Starting.Calls, 1);
    EXPECT_EQ(Sdks().Ads.HasUserConsent(), true);
    EXPECT_THAT(tracker.statuses, ElementsAre(ConsentStatus::Obtained));
}

TEST_F(AdsTest, ARefusalIsRememberedAndNeverPassedOnAsConsent)
{
    const Testing::TempFolder folder;
    Sdk::Local::StandIns::Install(folder.Path()).Consent.Decline();
    Sdk::Local::StandIns::Install(folder.Path());

    Start();
    Advance(1);
    consent.RequestConsentInformation(nullptr);
    Advance(1);
    EXPECT_FALSE(Sdks().Consent.Screen.IsOpen());
    // A refusal is a complete answer: the matter is resolved, though nothing is granted.
    EXPECT_TRUE(consent.ConsentResolved());
    EXPECT_FALSE(consent.ConsentGranted());
    EXPECT_FALSE(Sdks().Ads.HasUserConsent());
}

TEST_F(AdsTest, EveryConsentErrorReleasesTheWaitersAndTheClock)
{
    using Form = Sdk::Local::ConsentForm;
    // Each row makes one step of the form fail once. If the update fails, nothing is known of the
    // status; the form is loaded and shown after the update, so failures there leave the status at
    // Required.
    for (const auto& [step, status] : {std::pair{&Form::Updating, ConsentStatus::Unknown},
                                       {&Form::Loading, ConsentStatus::Required},
                                       {&Form::Showing, ConsentStatus::Required}})
    {
        (Sdk::Local::StandIns::Install().Consent.*step).Failures = 1;
        Ads::ConsentService service(nullptr);
        int released = 0;
        service.RequestConsentInformation([&] { ++released; });
        Advance(1);
        EXPECT_EQ(released, 1);
        EXPECT_TRUE(service.ConsentStatusReady());
        EXPECT_EQ(service.ConsentStatus(), status);
        EXPECT_EQ(Time::Scale(), 1);
    }
    // One error is logged for each of the three rows.
    EXPECT_EQ(log.Errors().size(), 3);
}

TEST_F(AdsTest, ShowsWaitForConsent)
{
    Start();
    Advance(1);
    // True means that the show was accepted, not that the ad is up: it still waits for consent.
    EXPECT_TRUE(ShowInterstitial());
    ads->Banner().Show();
    ads->Banner().Hide();
    Advance(0.05);
    EXPECT_FALSE(Interstitial().Screen.IsOpen());

    Advance(1);
    Sdks().Consent.Accept();
    Advance(0.1);
    EXPECT_TRUE(Interstitial().Screen.IsOpen());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Banner().Screen.IsOpen()) << "it was hidden while it waited";
}

TEST_F(AdsTest, AnInterstitialWaitingForConsentOutlastsTheAppsReturn)
{
    consent.RequestConsentInformation(nullptr);
    Start();
    Advance(1);
    ASSERT_TRUE(Sdks().Consent.Screen.IsOpen());
    EXPECT_TRUE(ShowInterstitial());
    // Coming back to the app must neither drop the waiting ad nor start the clock under the form.
    LeaveAndReturn();
    EXPECT_TRUE(ads->Interstitial().IsShowing());
    EXPECT_EQ(Time::Scale(), 0) << "the consent form still holds the game";

    Sdks().Consent.Accept();
    Advance(0.1);
    EXPECT_TRUE(Interstitial().Screen.IsOpen());
    EXPECT_TRUE(ads->Interstitial().IsShowing());
    // Force does not put a second ad over an open one. This refusal is the false that comes first
    // in `answers`.
    EXPECT_FALSE(ShowInterstitial(true));
    Interstitial().Close();
    Advance(0.1);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, ABannerThatLoadsUnderTheConsentFormWaitsForTheAnswer)
{
    Start();
    ads->Banner().Show();
    Advance(2);
    // Nothing in this test asks for consent, so the form was brought up by the service.
    EXPECT_TRUE(Sdks().Consent.Screen.IsOpen());
    EXPECT_FALSE(Banner().Screen.IsOpen());
    // The banner has loaded but has not been displayed, so it has earned nothing yet.
    EXPECT_THAT(tracker.revenue, IsEmpty());

    // Any answer ends the wait. After a refusal the banner still appears, only without consent
    // passed on.
    Sdks().Consent.Decline();
    Advance(0.1);
    EXPECT_TRUE(Banner().Screen.IsOpen());
    EXPECT_FALSE(Sdks().Ads.HasUserConsent());
}

TEST_F(AdsTest, LoadsAreRetriedAfterGrowingDelays)
{
    Video().Loading = {.Failures = 4};
    Start();
    // Steps frames until another load is called and gives the seconds that took. Rounding hides
    // the length of a frame and of the load, and the limit of 20 seconds keeps a missing retry
    // from hanging the test.
    const auto secondsToNextLoad = [] {
        const auto start = Time::Real();
        for (const int calls = Video().Loading.Calls; Video().Loading.Calls == calls && Time::Real() < start + 20s;)
            FrameLoop::Step();
        return std::lround((Time::Real() - start).count());
    };
    secondsToNextLoad();
    Advance(0.1);
    // An extra failure notice for a load must not lengthen the delays: the waits after four
    // failures in a row are still 2, 4, 8 and 8 seconds.
    Video().OnLoadFailed.Raise(Sdk::AdErrorCode::NoFill);
    for (const int expected : {2, 4, 8, 8})
        EXPECT_EQ(secondsToNextLoad(), expected);

    Advance(0.1);
    // The failed display makes the service load again, and that load fails as well. Its retry
    // comes after 2 seconds, not 8, because a load succeeded in between.
    Video().Loading.Failures = Video().Showing.Failures = 1;
    EXPECT_TRUE(ShowVideo());
    secondsToNextLoad();
    EXPECT_EQ(secondsToNextLoad(), 2) << "a success starts the delays again";
}

TEST_F(AdsTest, AnInterstitialStopsTheGameAndThenKeepsItsInterval)
{
    StartReady();
    ASSERT_TRUE(ShowInterstitial());
    EXPECT_FALSE(ShowInterstitial(true));
    Advance(1);
    EXPECT_TRUE(Application::IsPaused());
    EXPECT_EQ(Time::Scale(), 0);

    // The window coming and going does not end the pause under an ad.
    LeaveAndReturn();
    EXPECT_EQ(Time::Scale(), 0);

    Interstitial().Click();
    Interstitial().Close();
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(tracker.calls,
                ElementsAre("called Interstitial Here", "shown Interstitial Here", "revenue Interstitial Here",
                            "clicked Interstitial Here", "closed Interstitial Here"));

    // The interval runs from the close of the ad: 44.5 seconds are too few, 45.1 are enough.
    Advance(44.5);
    EXPECT_FALSE(ShowInterstitial());
    Advance(0.6);
    EXPECT_TRUE(ads->Interstitial().CheckShowConditions());
    // The interval starts over, so only a forced show can pass. Force skips the interval but not
    // `SetAllowed`.
    ads->Interstitial().ResetTimer();
    ads->Interstitial().SetAllowed(false);
    EXPECT_FALSE(ShowInterstitial(true));
    ads->Interstitial().SetAllowed(true);
    EXPECT_TRUE(ShowInterstitial(true));
}

TEST_F(AdsTest, ComingBackShowsAnInterstitialUnlessSpared)
{
    StartReady();
    ads->Interstitial().SetTriggerOnAppUnpaused(false);
    LeaveAndReturn();
    EXPECT_FALSE(Interstitial().Screen.IsOpen());

    // Neither setting is turned back in this test, yet the last return brings an ad: being spared
    // does not last.
    ads->Interstitial().SetResetTimerOnAppUnpaused(true);
    LeaveAndReturn();
    EXPECT_FALSE(Interstitial().Screen.IsOpen());

    // Nor does the end of a video bring one, or spoil the next.
    Advance(45);
    ShowVideo();
    Advance(6);
    Video().Close();
    Advance(1);
    EXPECT_FALSE(Interstitial().Screen.IsOpen());
    LeaveAndReturn();
    EXPECT_TRUE(Interstitial().Screen.IsOpen());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AdsTest, AnAdOrAConsentFormThatGoesWhileUpLetsTheGameGoOn)
{
    StartReady();
    ASSERT_TRUE(ShowInterstitial());
    Advance(1);
    ASSERT_TRUE(Application::IsPaused());
    ASSERT_EQ(Time::Scale(), 0);

    // As when the game ends under an ad and is made again in the same process.
    scope.Clear();
    ads.reset();
    Sdk::Local::StandIns::Install();
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_EQ(Time::Scale(), 1);

    // A service of its own, in an optional, because it has to be destroyed while its form is open;
    // the fixture's lives until the test ends.
    std::optional<Ads::ConsentService> asking(std::in_place, nullptr);
    asking->RequestConsentInformation(nullptr);
    Advance(1);
    ASSERT_TRUE(Sdks().Consent.Screen.IsOpen());
    ASSERT_EQ(Time::Scale(), 0);
    asking.reset();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, AFailedDisplayAnswersItsCallerAndLoadsAgain)
{
    StartReady();
    Interstitial().Showing.Failures = Video().Showing.Failures = 1;
    // Both shows are accepted, and the failures arrive later. Each caller gets false, but only the
    // video also raises a result event, hence two answers and one result.
    EXPECT_TRUE(ShowInterstitial());
    EXPECT_TRUE(ShowVideo());
    Advance(1);
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(ads->Interstitial().IsReady() && ads->Rewarded().IsReady());
}

TEST_F(AdsTest, AVideoRewardsOnlyWhenWatched)
{
    struct Case
    {
        double watched;
        std::optional<Seconds> rewardDelay;
        std::vector<bool> results;
    };
    Preferences::SetInt("rewardAdCount", 7);
    StartReady();
    // Six seconds earn the reward and two do not. A reward 300 ms late still falls within the
    // grace after closing. At 700 ms the grace is over: the caller has been told false, and the
    // late reward only raises a second event.
    for (const Case& video : {Case{6, {}, {true}}, {2, {}, {false}}, {6, 300ms, {true}}, {6, 700ms, {false, true}}})
    {
        results.clear();
        answers.clear();
        Video().RewardDelay = video.rewardDelay;
        ASSERT_TRUE(ShowVideo());
        Advance(video.watched);
        EXPECT_EQ(Time::Scale(), 0);
        Video().Close();
        // The clock runs again at the close, without waiting for the grace to end.
        EXPECT_EQ(Time::Scale(), 1);
        Advance(2);
        EXPECT_EQ(results, video.results);
        EXPECT_THAT(answers, ElementsAre(video.results.front()));
    }
    // Four videos were shown and three rewarded, the late one included: 7 + 3 = 10.
    EXPECT_EQ(Preferences::GetInt("rewardAdCount"), 10);
    EXPECT_THAT(tracker.calls, testing::Contains("shown#8 Rewarded There"));
}

TEST_F(AdsTest, AVideoStartedInTheLastOnesGraceGetsItsOwnResult)
{
    // Loading takes no time here, so the second video is ready while the first is still in its
    // grace.
    Video().Loading.Delay = {};
    StartReady();
    ShowVideo();
    Advance(1);
    Video().Close();
    Advance(0.2);
    ASSERT_TRUE(ShowVideo());
    Advance(6);
    // The end of the first video's grace must neither start the clock under the second nor answer
    // its caller.
    EXPECT_EQ(Time::Scale(), 0);
    Video().Close();
    Advance(1);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(AdsTest, ABrokenTrackerCostsNoReward)
{
    StartReady();
    tracker.broken = true;
    ShowVideo();
    Advance(6);
    Video().Close();
    // No time passes after the close: a reward already earned is delivered at once.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(Time::Scale(), 1);
    // As many as the notices of an interstitial that nobody clicks: called, shown, revenue and
    // closed.
    expectedExceptions = 4;
}

TEST_F(AdsTest, RevenueCarriesTheCountryAndFallsBackOnTheLastPlacement)
{
    StartReady();
    // No time passes after this, so the ad's own revenue has not come in and the raised one is the
    // only record. Its placement "Here" is taken from this show.
    ShowInterstitial();
    Interstitial().OnRevenuePaid.Raise({"unit", "network", "", 0.25});
    ASSERT_EQ(tracker.revenue.size(), 1);
    const auto& paid = tracker.revenue[0];
    EXPECT_EQ(paid.AdPlatform, "local_mediation");
    EXPECT_EQ(paid.AdInfo.Placement, "Here");
    EXPECT_EQ(paid.AdInfo.CountryCode, "US");
    EXPECT_EQ(paid.AdInfo.Revenue, 0.25);
    EXPECT_TRUE(paid.CustomProperties.contains("impressionData"));
}

TEST_F(AdsTest, ABannerWishOutlastsTheStartAndAFailedLoad)
{
    Sdks().Consent.Regulated = false;
    Banner().Loading.Failures = 1;
    consent.RequestConsentInformation(nullptr);
    Start();
    // The wish is made before anything has loaded and has to survive the failed first load, whose
    // retry succeeds between 5 and 6.5 seconds.
    ads->Banner().Show();
    Advance(5);
    EXPECT_FALSE(Banner().Screen.IsOpen());
    Advance(1.5);
    EXPECT_TRUE(Banner().Screen.IsOpen());

    // Forbidding the banner does not hide it by itself; that happens at the next refresh, and
    // being visible by context does not overrule it.
    ads->Banner().SetAllowed(false);
    EXPECT_TRUE(Banner().Screen.IsOpen());
    ads->Banner().Refresh();
    ads->Banner().SetVisibleByContext(true);
    EXPECT_FALSE(Banner().Screen.IsOpen());
    ads->Banner().SetAllowed(true);
    ads->Banner().Refresh();
    EXPECT_TRUE(Banner().Screen.IsOpen());
}

TEST_F(AdsTest, FormatsWithoutAUnitRefuseAndLeaveTheSdkAlone)
{
    int notAvailable = 0;
    EventDispatcher::AddListener<RewardedAdNotAvailableEvent>(scope, [&](const auto&) { ++notAvailable; });
    Start({});
    Advance(1);
    ads->Banner().Show();
    EXPECT_FALSE(ShowInterstitial(true));
    EXPECT_FALSE(ShowVideo());
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_THAT(results, IsEmpty());
    // A refused video raises this event in place of a result, while its caller is still answered
    // with false.
    EXPECT_EQ(notAvailable, 1);
    EXPECT_EQ(Interstitial().Loading.Calls + Video().Loading.Calls + Banner().Loading.Calls, 0);
}

TEST_F(AdsTest, AMockAdHoldsTheGameUntilTheNextResume)
{
    Ads::Mock::MockAdService mock;
    EXPECT_TRUE(mock.Rewarded().Show("", "Here", nullptr));
    EXPECT_EQ(Time::Scale(), 0);
    // The mock is not wired to the application here, so the test passes on the pause and the
    // return by hand.
    mock.OnApplicationPause(true);
    mock.OnApplicationPause(false);
    EXPECT_EQ(Time::Scale(), 1);
}

}
