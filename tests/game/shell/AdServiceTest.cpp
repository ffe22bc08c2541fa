/*
 * Checks when ads may appear and what the player gets for watching one, using test ads that
 * scripts can tap. Start launches the game with console commands as its settings, the tests then
 * set the player's counters directly, and Play runs script lines that pass time, tap and look for
 * windows. The first group calls the ad service itself. The second goes through a reward button
 * and gathers what each press led to.
 */
#include "game/shell/ads/AdService.h"

#include "ServicesTest.h"
#include "game/shell/ads/RewardButton.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

namespace App
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class GameAds : public ServicesTest
{
protected:
    static AdService& Ads() { return *Services::AdService(); }
};

TEST_F(GameAds, InterstitialsAndTheBannerWaitForTheirRounds)
{
    // The zero timeout leaves the number of rounds as the only thing that can hold an interstitial
    // back.
    Start("config ad_roundForInters 3\nconfig ad_timeout 0");
    Ads().UpdateAdAllowedState();

    Player().totalGamesCount.SetValue(1);
    Ads().ShowBanner();
    Play("advance 1\nexpect-hidden TestBanner");

    Player().totalGamesCount.SetValue(3);
    Ads().ShowBanner();
    // A refused interstitial reports through its return value alone; its callback must stay
    // silent.
    EXPECT_FALSE(Ads().ShowInterstitial("StartLevel", [](bool) { FAIL(); }));
    Play("wait TestBanner 2");

    Player().totalGamesCount.SetValue(4);
    // It becomes true only if the callback runs and also reports that the ad was shown.
    bool closed = false;
    EXPECT_TRUE(Ads().ShowInterstitial("StartLevel", [&](bool shown) { closed = shown; }));
    Play("wait TestInterstitial/Continue\ntap TestInterstitial/Continue\nadvance 1");
    EXPECT_TRUE(closed);
}

// Even a configured zero keeps a lower bound: after one round there is no interstitial, after two
// there may be.
TEST_F(GameAds, NoConfigurationBringsInterstitialsBeforeTheThirdRound)
{
    Start("config ad_roundForInters 0");
    for (const auto [rounds, available] : {std::pair{1, false}, {2, true}})
    {
        Player().totalGamesCount.SetValue(rounds);
        EXPECT_EQ(Ads().CheckInterstitialAvailableByRound(), available) << rounds;
    }
}

TEST_F(GameAds, BuyingThemOffLeavesOnlyRewardedVideos)
{
    Start("config ad_timeout 0");
    Player().totalGamesCount.SetValue(50);
    Ads().UpdateAdAllowedState();
    Ads().ShowBanner();
    // The banner has to be up first, or its absence further down would prove nothing.
    Play("wait TestBanner 2");

    Ads().DisableAds();
    Ads().UpdateAdAllowedState();
    Ads().ShowBanner();
    // Coming back after ten minutes away is another moment at which an interstitial could appear,
    // so it is tried as well.
    Play("advance 1\nbackground\nadvance 600\nforeground\nadvance 1");
    Play("expect-hidden TestBanner\nexpect-hidden TestInterstitial");
    EXPECT_FALSE(Ads().ShowInterstitial("StartLevel"));
    EXPECT_EQ(Player().hasPaid.Value(), 1);
    EXPECT_TRUE(Ads().ShowRewardedVideo({}, "Hint reward"));
}

TEST_F(GameAds, EachVideoAnswersOnceAndPutsOffTheInterstitial)
{
    Start();
    Player().totalGamesCount.SetValue(50);
    Ads().UpdateAdAllowedState();
    Ads().Interstitial().SetShowIntervalSeconds(30);
    // One second past the interval an interstitial would be due, so the refusal after the videos
    // can only come from the videos themselves.
    Play("advance 31");

    std::vector<bool> results;
    const auto watch = [&] {
        Ads().ShowRewardedVideo([&](bool success) { results.push_back(success); }, "Hint reward");
        Play("wait TestRewarded/Continue\ntap TestRewarded/Continue\nadvance 2");
    };
    watch();
    watch();
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_FALSE(Ads().ShowInterstitial("StartLevel"));
    Play("advance 30");
    EXPECT_TRUE(Ads().ShowInterstitial("StartLevel"));
}

TEST_F(GameAds, WithoutAVideoThePlayerIsToldAndTheCallerFailsAtOnce)
{
    Start();
    // Set after the start, so the video that is already loaded can still be shown. The first
    // request uses it up, and nothing replaces it for the second.
    Sdks().Ads.Rewarded().Loading.Failures = Sdk::Local::Script::ALWAYS;
    Ads().ShowRewardedVideo({}, "Hint reward");
    Play("wait TestRewarded/Close\ntap TestRewarded/Close\nadvance 2");

    std::vector<bool> results;
    EXPECT_FALSE(Ads().ShowRewardedVideo([&](bool success) { results.push_back(success); }, "Hint reward"));
    // No time has passed since the call, so the callback must have run before it returned.
    EXPECT_THAT(results, ElementsAre(false));
    const Testing::TempFolder pictures;
    Play(fmt::format("wait PopupNoAdsAvailable/OkButton\nadvance 0.5\nshot {}\nback\nwait-gone PopupNoAdsAvailable 1",
                     (pictures / "no-video.png").string()));
}

// Payments are recorded by the name of their source and failures as "failed", so one list shows
// both the results and their order.
class Doubling : public ServicesTest
{
protected:
    void Offer(const std::string& setup)
    {
        Start(setup);
        button = Load<RewardButton>(R"(RewardButtonUi { objectName: "Double"; y: 900; location: "Level up double" })");
        button->OnPaid.Add(scope, [this](RewardPrice price) { outcomes.push_back(RewardPayment::Source(price)); });
        button->OnAdFailed.Add(scope, [this] { outcomes.emplace_back("failed"); });
    }

    RewardButton* button = nullptr;
    std::vector<std::string> outcomes;
};

// Walks down the order of prices. The player owns a skip from the start, but the first round is
// free and must not use it; in the second round the skip is spent, and after that only a video is
// left.
TEST_F(Doubling, IsFreeForANewcomerThenASkipThenAVideo)
{
    Offer("config ad_freeRewards true\nconfig skipsEnabled true");
    Player().skips.SetValue(1);
    Player().totalGamesCount.SetValue(1);
    Play("advance 0.1\ntap DoublePress");
    // A second press without a Reset in between must not pay again. It would show up as another
    // entry in the outcomes.
    button->OnPressed();

    Player().totalGamesCount.SetValue(2);
    button->Reset();
    Play("tap DoublePress");
    button->OnPressed();
    EXPECT_EQ(Player().skips.Value(), 0);
    EXPECT_THAT(Events("Skips decreased"),
                ElementsAre(HasProperties(R"({"location": "Level up double", "value": 1})")));

    button->Reset();
    Play("tap DoublePress\nwait TestRewarded/Continue\ntap TestRewarded/Continue\nadvance 2");
    EXPECT_THAT(outcomes, ElementsAre("free", "skips", "rewarded"));
}

TEST_F(Doubling, AVideoThatFailsOrIsClosedEarlyLeavesTheOfferOpen)
{
    Offer("config ad_freeRewards false\nconfig skipsEnabled false");
    Player().skips.SetValue(3);
    // Only the first showing fails by itself. The second one opens and is closed by the tap before
    // its reward.
    Sdks().Ads.Rewarded().Showing.Failures = 1;
    Play("tap DoublePress\nadvance 3");
    Play("tap DoublePress\nwait TestRewarded/Close\ntap TestRewarded/Close\nadvance 3");

    EXPECT_THAT(outcomes, ElementsAre("failed", "failed"));
    EXPECT_TRUE(button->IsAvailable());
    // Skips are switched off, so the failed videos must not fall back on the three the player
    // owns.
    EXPECT_EQ(Player().skips.Value(), 3);
    // The game must run at normal speed again after both kinds of failure.
    EXPECT_EQ(Engine::Time::Scale(), 1);
}

TEST_F(Doubling, AButtonThatGoesDuringItsVideoHearsNothing)
{
    Offer("config ad_freeRewards false");
    Play("tap DoublePress");
    // The handlers belong to the fixture and outlive the button, so an empty list means that the
    // button itself reported nothing.
    Engine::Destroy(button);
    Play("wait TestRewarded/Continue\ntap TestRewarded/Continue\nadvance 2");
    EXPECT_THAT(outcomes, IsEmpty());
}

}
}
