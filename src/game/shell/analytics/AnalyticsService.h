#pragma once

#include "framework/bootstrap/IBootstrapAnalyticsTracker.h"
#include "framework/container/Service.h"
#include "game/shell/analytics/AnalyticsEvent.h"
#include "monetization/analytics/BasicAnalyticsTracker.h"

#include <memory>
#include <string>

namespace Corvana::Framework
{
class AttributionTracker;
class IContainerLifeCycle;
}

namespace App
{

/// The game's analytics hub, with its five trackers and one typed operation for each game event.
///
/// Dashboards know the events and their keys by these exact texts, slips and trailing blanks included.
class AnalyticsService : public Corvana::Framework::Service,
                         public Corvana::Framework::BasicAnalyticsTracker,
                         public Corvana::Framework::IBootstrapAnalyticsTracker
{
    using Text = std::string;
    template <typename... Values>
    using Event = const AnalyticsEvent<Values...>;

public:
    static void Describe(Corvana::Framework::Descriptor<AnalyticsService>& type);

    AnalyticsService(Corvana::Framework::IContainerLifeCycle& lifeCycle, Corvana::Framework::Config& config);

    /// Rounds started since the game was launched.
    int sessionGameStarts() const { return mSessionGameStarts; }
    /// Sets the user properties that describe the installation.
    void RefreshFields();

    // Events that are just their arguments.
    Event<Text, int> TrackCurrencyIncreased{this, "Currency increased", {"location", "value"}};
    Event<Text, int> TrackCurrencyDecreased{this, "Currency decreased", {"location", "value"}};
    Event<Text, int> TrackSkipsIncreased{this, "Skips increased", {"location", "value"}};
    Event<Text, int> TrackSkipsDecreased{this, "Skips decreased", {"location", "value"}};
    Event<> TrackPolicyShown{this, "Policy shown"};
    Event<Text> TrackPolicyInteract{this, "Policy interact", {"type"}};
    Event<> TrackLandsOpened{this, "Lands opened"};
    Event<> TrackGalleryOpened{this, "Gallery opened"};
    Event<int, int, int, Text> TrackGameRewardsDoubled{
        this, "Game rewards doubled", {"bingo", "keys", "coins", "source"}};
    Event<Text> TrackLevelUpRewardsDoubled{this, "Levelup rewards doubled", {"source"}};
    Event<Text> TrackGameHintUsed{this, "Game hint", {"source"}};
    Event<Text> TrackCloverButtonPressed{this, "Booster clover activate", {"source"}};
    Event<int, int, Text> TrackBoosterSlotSpin{this, "Booster roll", {"roll", "price", "result"}};
    Event<int, Text> TrackDailyBonusChest{this, "Daily reward", {"count", "source"}};
    Event<int> TrackDailyBonusChestFailed{this, "Daily reward failed", {"count"}};
    Event<Text, int> TrackDailyBonusChestPrize{this, "Daily chest prize", {"prize", "amount"}};
    Event<Text, int> TrackLockedChestPrize{this, "Locked chest prize", {"prize", "amount"}};
    Event<int, Text> TrackWheelUsed{this, "Wheel reward", {"count", "source"}};
    Event<int> TrackWheelUsedFailed{this, "Wheel reward failed", {"count"}};
    Event<Text, Text, int> TrackWheelUsedPrize{this, "Wheel prize", {"prize", "source", "amount"}};
    Event<Text, int, int, int> TrackHousingPartFound{this, "Housing Part found", {"type", "id", "value", "house"}};
    Event<int, int> TrackHousingItemComplete{this, "Housing Item collected", {"id", "house"}};
    Event<int> TrackHouseComplete{this, "House completed", {"house"}};
    Event<Text> TrackTutorial{this, "Tutorial", {"type"}};
    Event<Text> TrackAdRewardCoins{this, "Ad reward", {"location"}};
    Event<int> TrackMineDepth{this, "Mine Depth", {"value"}};
    Event<Text, int> TrackMineBoosterReceived{this, "Mine Booster received", {"type", "value"}};
    Event<Text> TrackRateUs{this, "Rate us", {"result"}};
    Event<Text, Text, Text> TrackProductPurchaseFailed{this, "TrackPurchaseFailed", {"product", "location", "reason"}};
    Event<int, int, int, float, int, Text, int, int, int, int> TrackFirstSessionInfo{
        this,
        "First session info",
        {"-stutters", "-pauses", "-focuses", "-time", "-exceptionCount", "-lastException", "-lastPauseFrame",
         "-lastUnfocusFrame", "-lastRecordedFrame", "-tapCount"}};

    // The round. Times are in seconds. Report its start before the player's counts of rounds are raised.
    void TrackGameStart(int cardsCount, int boostersCount, float userLuck, bool luckyCharmEnabled, int boosterRolls,
                        int voiceType);
    void TrackGameFinish(int cardsCount, int boostersCount, float userLuck, bool luckyCharmEnabled, int levelBingo,
                         int levelKeys, int levelCoins, float timeActive, float timeSkip, int puzzles, int tickets,
                         int voiceType);
    void TrackGameLeave(int cardsCount, int boostersCount, float userLuck, bool luckyCharmEnabled, int levelBingo,
                        int levelKeys, int levelCoins, float timeActive, int voiceType);
    /// Sends one event for each bingo.
    void TrackBingo(int cardsCount, int boostersCount, float userLuck, int bingoCount, float time, int voiceType);
    void TrackMatchFound(int cardsCount, int matchesFound, int ballsProgress, int levelBingo, int levelKeys,
                         int levelCoins, float timeActive, int voiceType);
    void TrackExtraBallsButtonClicked(const std::string& source);
    void TrackAttributionGameStart();
    /// Reports the end of the tenth round only.
    void TrackAttributionGameFinish();

    void TrackWindowShown(const std::string& type, Engine::Json tapInfo = nullptr);
    void TrackPolicyTap(const Engine::Json& tapInfo);
    void TrackPauseTap(const Engine::Json& tapInfo);
    /// Reports the level and the points that the player has now on the current map.
    void TrackNewUserLevel();
    /// Here and below, galleries count from 1, as maps do.
    void TrackPictureCompleted(int galleryId, int pictureId);
    void TrackGalleryCompleted(int galleryId);
    void TrackMineCoinsDoubled(int value);
    void TrackMineBoosterUsed(const std::string& type, bool infinite);
    /// The game was opened from a push.
    void NotificationReceived(const std::string& payload);
    void TrackLoadProcess(const Engine::Json& values, bool isDebug) override;

protected:
    void UpdateCommonEventProperties() override;

private:
    std::shared_ptr<Corvana::Framework::AttributionTracker> mAttributionTracker;
    /// The rounds that had been played when the last one started.
    int mRoundCounter = 0;
    int mSessionGameStarts = 0;
};

}
