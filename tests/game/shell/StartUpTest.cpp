/*
 * Checks what start-up makes of configuration and saved data, then levels, guarded preference
 * writes and reminders. The game starts when it is first needed, so cases set up the backend,
 * configuration and preferences before they boot or wait. The preference checks run without a game
 * and use their own fixture to restore the shared state.
 */
#include "RunningGame.h"
#include "backend/LocalBackend.h"
#include "engine/core/Text.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "game/round/level/BingoPointsProgressController.h"
#include "game/round/level/UserLevelController.h"
#include "game/round/setup/PredefinedGame.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/notifications/NotificationsManager.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"
#include "game/shell/services/Services.h"
#include "sdk/local/StandIns.h"
#include "support/FullDisk.h"
#include "support/KeptDate.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

using namespace App;
using namespace Engine;

using StartUp = RunningGame;
using Levels = RunningGame;
using GuardedWrites = RunningGame;
using Reminders = RunningGame;

TEST_F(StartUp, AppliesTheBackendsConfiguration)
{
    // Takes the card from the built-in games now, because applying the configuration below empties
    // that list.
    const Json tutorial = {{"balls", {1, 2, 3}}, {"field", PredefinedGame::Games[1].CardsNumbers[0]}};
    session.GetBackend().SetConfigStrings({
        {"is_live", "false"},
        {"ad_timeout", "77"},
        {"default_sound_on", "true"},
        {"default_music_on", "false"},
        {"balls_timeouts", "[12, 8, 5, 3, 1.5]"},
        {"balls_timeoutsFirst", "[12, 8, 5]"},
        {"mineCollectionParts", "[9, 8]"},
        {"predefined_games", R"({"games": [{"balls": [1, 2], "field": [1]}]})"},
        {"tutorial_games", Json{{"games", {tutorial}}}.dump()},
    });
    Play("unset PolicyApproved");
    session.WaitUntil(AppConfig::IsInitialized, "the configuration");

    EXPECT_TRUE(AppConfig::DevMode());
    EXPECT_EQ(Services::AdService()->Interstitial().ShowIntervalSeconds(), 77);
    EXPECT_EQ(AppConfig::BallsTimeouts(), (AppConfig::Timeouts{12, 8, 5, 3, 1.5}));
    // Three timeouts are given where the accepted list above has five, so this list is refused and
    // its 12 does not appear.
    EXPECT_NE(AppConfig::BallsTimeoutsFirst()[0], 12);
    // Two configured parts still leave a list of 20, with the second configured value, 8, at index
    // 1.
    ASSERT_EQ(AppConfig::HousingItemsParts().size(), 20u);
    EXPECT_EQ(AppConfig::HousingItemsParts()[1], 8);
    // The configured game has a field of one number, so it is unplayable and leaves an empty list;
    // the built-in games do not come back.
    EXPECT_TRUE(PredefinedGame::Games.empty());
    EXPECT_EQ(PredefinedGame::Tutorial.Balls, (std::vector{1, 2, 3}));
    Play("expect SoundEnabled 1\n expect MusicEnabled 0");
}

TEST_F(StartUp, ReportsItsSetUpWithTheVoiceThatThePlayerChose)
{
    // The configured voice 0 and the player's saved voice 1 differ, so the reported value shows
    // which of them won.
    Play("config landsTicketsTotal 4321\n config voiceType 0\n set VoiceTypeSelected 1\n set SoundEnabled 0");
    session.WaitUntil(AppConfig::IsInitialized, "the configuration");
    Play("advance 1\n expect SoundEnabled 0");

    const auto lines = Split(ReadFile(Folders::Persistent() / "analytics-journal.jsonl").value(), '\n');
    for (auto [name, value] : {std::pair{"landsTicketsTotal", "4321"}, {"voiceType", "1"}})
    {
        // Accepts both `"voiceType":1` and `"voiceType","value":"1"`. The word boundary keeps a
        // value such as 10 from passing as 1.
        const std::regex property(fmt::format(R"re("{}"(:|,"value":)"?{}\b)re", name, value));
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const auto& line) { return std::regex_search(line, property); }))
            << name;
    }
}

TEST_F(Levels, FollowTheSelectedMapWhileFeaturesFollowTheBestOne)
{
    Play("offline\n config galleryLevel 6\n config landsAdditionalBalls 4");
    Boot();
    auto& data = UserData::Instance();
    const int levelOnFirstMap = data.userLevel;

    data.SetMapInd(3);
    // Map 3 has no points yet, so its level is 1: the balls of row 1 plus the 4 configured extra
    // ones.
    EXPECT_EQ(UserLevelController::GetCurrentBallsCount(),
              UserLevelController::TryGetLevelTableItem(1).value().balls + 4);
    data.IncreaseBingoPoints(UserLevelController::GetLevelPoints(5));
    // Selecting the same map again must not raise the level. It stays at 1 until RefreshUserLevel
    // turns the points into level 5.
    data.SetMapInd(3);
    EXPECT_EQ(data.userLevel, 1);
    data.RefreshUserLevel();
    EXPECT_EQ(data.userLevel, 5);

    data.SetMapInd(1);
    EXPECT_EQ(data.userLevel, levelOnFirstMap);
    // Map 1 is back at its own lower level, but these features go by the best level, 5. The
    // gallery is configured for level 6 and so stays closed.
    EXPECT_TRUE(data.CheckDaubsCollectionAvailable());
    EXPECT_TRUE(data.CheckImageDownloadAvailable());
    EXPECT_FALSE(data.CheckGalleryAvailable());
    EXPECT_EQ(UserLevelController::GetCardsCount(10), 2);
    data.SetMapInd(2);
    EXPECT_EQ(UserLevelController::GetCardsCount(10), 4);
}

TEST_F(Levels, BarStaysWithinItsLevelAndAlwaysCallsBack)
{
    Play("offline");
    Boot();
    auto* bar =
        Instantiate<BingoPointsProgressController>("BingoPointsProgressControllerUi", &Stage::Current().OverlayLayer());
    // The bar counts from the start of its level, so its full length is the distance from level 3
    // to level 4.
    const int span = UserLevelController::GetLevelPoints(4) - UserLevelController::GetLevelPoints(3);
    const auto text = [bar] { return bar->property("text").toString().toStdString(); };

    bar->SetValue(3, 0, 0);
    EXPECT_EQ(text(), fmt::format("0/{}", span));
    // Far more points than the level holds: the bar must stop at its full span once the
    // half-second animation is over.
    bar->SetValue(3, 1'000'000, 0.5f);
    session.Advance(600ms);
    EXPECT_EQ(text(), fmt::format("{0}/{0}", span));
    EXPECT_EQ(bar->Fraction(), 1);

    int arrivals = 0;
    bar->SetValue(3, 0, 1, [&] { ++arrivals; });
    // Refreshing in the middle of the animation must neither lose the callback nor run it twice.
    bar->Refresh();
    session.Advance(1100ms);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(GuardedWrites, AskOnceForSpaceAndAreTriedAgain)
{
    Play("offline\n set Spins 1");
    Boot();
    int retries = 0;
    {
        // The disk is full only within this block, so the writes inside it fail and wait for a
        // retry.
        const Testing::FullDisk full;
        PlayerPrefsHelper::SetInt("Spins", 2);
        Play("wait NoSpacePopup/RetryButton");
        // Fails while the popup is already open. It joins the waiting writes, and the callback
        // below joins the same popup instead of opening another.
        PlayerPrefsHelper::SetString("Slots", "key");
        PlayerPrefsHelper::Instance()->CastNoSpacePopup([&] { ++retries; });
    }
    // A newer value is stored directly once there is space. The retry must not put the failed 2
    // back over this 3.
    Preferences::SetInt("Spins", 3);
    const Testing::TempFolder pictures;
    Play(fmt::format("advance 0.3\n shot {}", (pictures / "no-space.png").string()));
    EXPECT_EQ(retries, 0);

    Play("tap NoSpacePopup/RetryButton\n wait-gone NoSpacePopup 1\n expect Spins 3\n expect Slots key");
    EXPECT_EQ(retries, 1);
}

/// Without a game: the preferences live in memory, and they, the player data and the date are put back afterwards.
class PreferenceChecks : public testing::Test
{
protected:
    // The player data goes first, while the preferences that hold its values are still open. The
    // date is a member, so it is restored after this body.
    ~PreferenceChecks() override
    {
        UserData::DestroyInstance();
        Preferences::Close();
    }

private:
    const Testing::KeptDate _date;
};

TEST_F(PreferenceChecks, AdsNeedThePolicyAndNoPurchase)
{
    EXPECT_FALSE(PlayerPrefsHelper::CheckAdsAllowed());
    Preferences::SetInt("PolicyApproved", 1);
    EXPECT_TRUE(PlayerPrefsHelper::CheckAdsAllowed());
    Preferences::SetInt("SubscribtionActive", 1);
    EXPECT_FALSE(PlayerPrefsHelper::CheckAdsAllowed());
    Preferences::SetInt("SubscribtionActive", 0);
    // The subscription is off again, so the purchase alone has to block the ads.
    UserData::Instance().noAds.SetValue(true);
    EXPECT_FALSE(PlayerPrefsHelper::CheckAdsAllowed());
}

TEST_F(PreferenceChecks, ASubscriberIsRewardedOnceADay)
{
    EXPECT_FALSE(PlayerPrefsHelper::CheckSubscriptionRewardReady());
    Preferences::SetInt("SubscribtionActive", 1);
    EXPECT_TRUE(PlayerPrefsHelper::CheckSubscriptionRewardReady());
    PlayerPrefsHelper::SaveSubscriptionRewardReceivedTime();
    // One minute short of 24 hours is too early; the minute added below makes exactly 24 hours,
    // which already counts.
    Time::SkipReal(23h + 59min);
    EXPECT_FALSE(PlayerPrefsHelper::CheckSubscriptionRewardReady());
    Time::SkipReal(1min);
    EXPECT_TRUE(PlayerPrefsHelper::CheckSubscriptionRewardReady());
}

TEST_F(Reminders, WaitForTheSecondRoundAndThenCoverFourWeeks)
{
    Play("offline\n config d0_notifications v1");
    Boot();
    const auto& scheduler = Sdk::Local::StandIns::Current().Notifications;
    // Going to the background is when reminders would be scheduled. With no second round played,
    // the scheduler must not even be initialized.
    Play("background\n foreground\n advance 1");
    EXPECT_FALSE(scheduler.Initialized());

    UserData::Instance().totalGamesCount.SetValue(2);
    EXPECT_TRUE(NotificationsManager::IsNeedToShowDialog());
    NotificationsManager::RefreshNotifications();
    Play("advance 1\n background");
    EXPECT_FALSE(NotificationsManager::IsNeedToShowDialog());

    const auto& scheduled = scheduler.Scheduled();
    ASSERT_EQ(scheduled.size(), 29u + 6);
    const auto [first, last] = std::ranges::minmax(scheduled, {}, &Sdk::Notification::DeliveryTime);
    // Rounding to minutes absorbs the moments that pass between scheduling and this check. The
    // last reminder is due after 696 hours, which is 29 days of 24 hours.
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(first.DeliveryTime - Time::UtcNow()), 4h);
    EXPECT_EQ(std::chrono::round<std::chrono::minutes>(last.DeliveryTime - Time::UtcNow()), 696h);
    // A raw text key or an unfilled placeholder would leave a % or _ in what the player reads.
    for (const auto& reminder : scheduled)
        EXPECT_EQ((reminder.Title + reminder.Body).find_first_of("%_"), std::string::npos) << reminder.Body;
}

TEST_F(Reminders, NeedThePolicyAndAreDenserOnItsDay)
{
    Play("offline\n unset PolicyApproved\n config d0_notifications v1\n set Persistent_totalGamesCount 2");
    Play("consent-required\n wait TestConsent/Decline\n tap TestConsent/Decline\n wait ApproveButton");
    const auto& standIns = Sdk::Local::StandIns::Current();
    // Two rounds are already on record, so the missing policy approval is what holds back both the
    // reminders and the push token.
    Play("background\n foreground\n advance 2");
    EXPECT_FALSE(standIns.Notifications.Initialized());
    EXPECT_EQ(standIns.Push.Token(), "");

    Play("tap ApproveButton\n advance 2\n background");
    // The day of the approval adds 2 reminders to the 29 + 6 of the case above, 37 in total.
    EXPECT_EQ(standIns.Notifications.Scheduled().size(), 2u + 29 + 6);
    EXPECT_NE(standIns.Push.Token(), "");
}
