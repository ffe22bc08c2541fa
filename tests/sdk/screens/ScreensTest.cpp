#include "sdk/local/screens/Screens.h"

#include "engine/core/Application.h"
#include "engine/core/platform/Platform.h"
#include "engine/ui/PackagedTranslations.h"
#include "sdk/local/StandIns.h"
#include "support/SceneTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using Playtest::Tap;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class ScreensTest : public Testing::SceneTest, public Sdk::IStoreListener
{
protected:
    ScreensTest()
    {
        // The tests compare visible English texts such as "Reward in 4 s", so the language is
        // fixed before any screen is made.
        Platform::Install(std::make_shared<PackagedTranslations>(QLocale::English));
        Load(R"(ButtonBase { objectName: "Game"; anchors.fill: parent })");
        Sdk::Local::AddScreensToStage();
    }

    void OnInitialized() override {}
    void OnInitializeFailed(Sdk::InitializationFailureReason, const std::string&) override {}
    void OnPurchaseDeferred(const Sdk::StoreProduct&) override {}
    void ProcessPurchase(const Sdk::StoreProduct& product, Sdk::PurchaseOrigin) override
    {
        heard.push_back(product.Id);
    }
    void OnPurchaseFailed(const Sdk::StoreProduct&, Sdk::PurchaseFailureReason reason) override
    {
        heard.emplace_back(ToString(reason));
    }

    void Play(Sdk::IFullscreenAds& ads, Seconds span)
    {
        // An ad must be loaded before it can be shown, and the second in between gives it time to
        // arrive. The span is then how long the ad has been playing on return.
        ads.Load("unit");
        FrameLoop::Advance(1s);
        ads.Show("unit", "Test");
        FrameLoop::Advance(span);
    }

    // The button fills its parent, so it has no reachable point only when something lies over all
    // of it.
    static bool GameIsCovered() { return !Playtest::ReachOf("Game").Point; }

    Sdk::Local::StandIns& sdks = Sdk::Local::StandIns::Install();
    std::vector<std::string> heard;
    Scope scope;
};

TEST_F(ScreensTest, AVideoCoversTheGameAndRewardsOnlyAtItsEnd)
{
    auto& videos = sdks.Ads.Rewarded();
    Application::OnPause().Add(scope, [&](bool paused) { heard.push_back(paused ? "pause" : "resume"); });
    videos.OnDisplayed.Add(scope, [&](const auto&) { heard.push_back("displayed"); });
    videos.OnRewardReceived.Add(scope, [&](const auto&) { heard.push_back("reward"); });
    videos.OnHidden.Add(scope, [&](const auto&) { heard.push_back("hidden"); });

    Play(videos, 2s);
    EXPECT_TRUE(GameIsCovered());
    // Two seconds in with four to go makes six in all, which is why the second video is played for
    // 6 s before Continue is tapped.
    EXPECT_THAT(Playtest::VisibleTexts(), testing::Contains("Reward in 4 s"));
    Tap("TestRewarded/Close");
    // Closing early gives no reward. Taking the list out leaves it empty for the second video.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("pause", "displayed", "resume", "hidden"));

    Play(videos, 6s);
    Tap("TestRewarded/Continue");
    // The application resumes before the reward is announced, and hiding comes last.
    EXPECT_THAT(heard, ElementsAre("pause", "displayed", "resume", "reward", "hidden"));
    EXPECT_FALSE(GameIsCovered());
}

TEST_F(ScreensTest, TheBackKeyReachesOnlyTheFrontmostScreen)
{
    // Opened first, so the interstitial lies on top of it.
    sdks.Consent.ShowForm([&](auto) { heard.push_back("answered"); });
    Play(sdks.Ads.Interstitial(), 1s);
    Playtest::PressBack();
    EXPECT_FALSE(sdks.Ads.Interstitial().Screen.IsOpen());
    // The form is now in front, but the back key does not answer it; only a button does.
    Playtest::PressBack();
    EXPECT_THAT(heard, IsEmpty());
    Tap("TestConsent/Accept");
    EXPECT_THAT(heard, ElementsAre("answered"));
}

TEST_F(ScreensTest, APurchaseCanBeCancelledDeclinedOrMade)
{
    // The price is in millionths of a dollar, so 2'490'000 is shown as "$2.49".
    sdks.Store.Initialize(*this, {{.Id = "bingo_coins_1000", .PriceUsdMicros = 2'490'000}});
    for (const char* button : {"TestPurchase/Cancel", "TestPurchase/DeclinePayment", "TestPurchase/Buy"})
    {
        // Lets the store finish starting, or the previous purchase finish, before the next one is
        // begun.
        FrameLoop::Advance(1s);
        sdks.Store.InitiatePurchase("bingo_coins_1000");
        FrameLoop::Advance(0.1s);
        EXPECT_THAT(Playtest::VisibleTexts(), testing::IsSupersetOf({"1000 coins", "$2.49", "TEST"}));
        Tap(button);
    }
    // A cancelled or declined purchase is heard as its reason, a completed one as its product id.
    // This last second allows the bought product to be delivered.
    FrameLoop::Advance(1s);
    EXPECT_THAT(heard, ElementsAre("UserCancelled", "PaymentDeclined", "bingo_coins_1000"));
}

TEST_F(ScreensTest, LoginAndReviewEndByTheirButtons)
{
    sdks.Social.Initialize(nullptr);
    for (const char* button : {"TestLogin/Cancel", "TestLogin/LogIn"})
    {
        sdks.Social.LogInWithReadPermissions({},
                                             [&](const auto& login) { heard.push_back(login.Token ? "in" : "out"); });
        FrameLoop::Advance(0.5s);
        Tap(button);
    }
    EXPECT_THAT(heard, ElementsAre("out", "in"));

    const auto review = sdks.Review.LaunchReviewFlow({1});
    FrameLoop::Advance(0.1s);
    Tap("TestReview/Star#4");
    Tap("TestReview/Submit");
    // The flow is finished as soon as Submit is tapped, with no further frames advanced by the
    // test.
    EXPECT_TRUE(review->IsDone);
    EXPECT_FALSE(Application::IsPaused());
}

}
