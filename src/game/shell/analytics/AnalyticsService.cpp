/*
 * Turns what happens in the game into named events with properties and hands them to the base
 * class, which the trackers are registered with. A round is reported in order: its start stores
 * the number of rounds played so far, and the finish, the leave and the tenth-round report all
 * reuse that stored number. Much of the rest is read at the moment of sending, from preferences,
 * the player's data or the configuration, so a report describes the state at the call. The two
 * tenth-round events bypass the hub and go straight to the attribution tracker.
 */
#include "game/shell/analytics/AnalyticsService.h"

#include "engine/core/Format.h"
#include "engine/core/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "framework/config/Config.h"
#include "framework/container/Descriptor.h"
#include "framework/container/IContainerLifeCycle.h"
#include "game/shell/analytics/TrackerFactories.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/config/ConfigImpl.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PreferenceKeys.h"
#include "monetization/analytics/app/AppAnalyticsTracker.h"
#include "monetization/analytics/attribution/AttributionTracker.h"
#include "monetization/analytics/game/AnalyticsSdkFacade.h"
#include "monetization/analytics/game/GameAnalyticsTracker.h"
#include "monetization/analytics/product/ProductAnalyticsTracker.h"
#include "monetization/analytics/social/SocialAppEventsTracker.h"

namespace App
{

using namespace Corvana::Framework;
using Engine::Json;
using Engine::Preferences;

namespace
{

// The stored counter holds the rounds played before the current one, so it reads 9 throughout the
// tenth round.
constexpr int ROUNDS_BEFORE_THE_TENTH = 9;

int GameSpeed()
{
    return Preferences::GetInt(PreferenceKeys::GAME_SPEED, 3);
}

int LuckyCharmActivated()
{
    return Preferences::GetInt(PreferenceKeys::CLOVER_IS_ACTIVE);
}

// Maps count from 1 in the player's data but from 0 in round events: the first map is sent as 0.
int MapFromZero()
{
    return UserData::Instance().MapInd() - 1;
}

// Drops the fraction without rounding: 59.9 becomes 59.
int WholeSeconds(float seconds)
{
    return static_cast<int>(seconds);
}

/// What a finished round and an abandoned one both begin their properties with.
Json RoundOutcome(int cards, int boosters, float luck, bool luckyCharmEnabled, int bingo, int keys, int coins,
                  float timeActive)
{
    // Whether the charm is enabled comes from the caller, while whether it is activated is read
    // from preferences now, so clear that preference only after the round has been reported.
    return {{"cards", cards},
            {"boosters", boosters},
            {"luck", luck},
            {"lucky_charm_enabled", luckyCharmEnabled},
            {"lucky_charm_activated", LuckyCharmActivated()},
            {"bingo", bingo},
            {"keys", keys},
            {"coins", coins},
            {"time_active", WholeSeconds(timeActive)}};
}

}

// The container passes a `ConfigImpl`, which the constructor takes as a plain `Config`. The list
// names the interfaces this one service stands for, such as the ad tracker that `AdService` asks
// for in its constructor.
void AnalyticsService::Describe(Descriptor<AnalyticsService>& type)
{
    type.Constructor<IContainerLifeCycle&, ConfigImpl&>()
        .Implements<IAdAnalyticsTracker, IAdStatusAnalyticsTracker, IAdRevenueAnalyticsTracker,
                    IAdSdkInitializedTracker, IBootstrapAnalyticsTracker, IConsentTracker, IEventAnalyticsTracker,
                    ILevelProgressAnalyticsTracker, INotificationsAnalyticsTracker, IPolicyAnalyticsTracker,
                    IPurchasingAnalyticsTracker, IStoreReviewAnalyticsTracker, IUserIdAnalyticsTracker,
                    IUserPropertiesAnalyticsTracker, Corvana::Vessra::IVessraCommunicatorAnalyticsTracker>();
}

// The attribution tracker is both registered like the others and kept in a field, because the
// tenth-round events are sent to it directly. Creating it also fills in the tokens of those
// events, so they are ready before a round can be reported.
AnalyticsService::AnalyticsService(IContainerLifeCycle& lifeCycle, Config& config)
    : mAttributionTracker(AttributionTrackerFactory::CreateAttributionTracker())
{
    RegisterTracker(ProductAnalyticsTrackerFactory::CreateProductAnalyticsTracker(), "use_product_analytics");
    RegisterTracker(mAttributionTracker);
    RegisterTracker(std::make_shared<SocialAppEventsTracker>());
    RegisterTracker(std::make_shared<AppAnalyticsTracker>());

    // Disposing clears the scope, which ends these two.
    lifeCycle.OnContainerApplicationFocus.Add(this, &AnalyticsService::OnApplicationFocus);
    lifeCycle.OnContainerApplicationPause.Add(this, &AnalyticsService::OnApplicationPause);

    AnalyticsSdkFacade::Init();
    RegisterTracker(std::make_shared<GameAnalyticsTracker>(true));
    // Comes last, when all five trackers are registered.
    Initialize(config);
}

// Sends the values as they stand now. Nothing here watches them, so a change of day or language
// reaches the user properties only with another call.
void AnalyticsService::RefreshFields()
{
    SetUserProperty("day", Preferences::GetInt(PreferenceKeys::DAY));
    SetUserProperty("installDate", Preferences::GetString(PreferenceKeys::INSTALL_DATE, "n/a"));
    SetUserProperty("locale", Engine::Platform::Device().SystemLanguage);
    SetUserProperty("dev", Engine::ToText(AppConfig::DevMode()));
}

void AnalyticsService::TrackGameStart(int cardsCount, int boostersCount, float userLuck, bool luckyCharmEnabled,
                                      int boosterRolls, int voiceType)
{
    ++mSessionGameStarts;
    // Kept for the rest of the round, because the player's total may rise before the round ends.
    // With 9 rounds played, the start sends 9, and the finish still sends 9 even if the total has
    // become 10.
    mRoundCounter = UserData::Instance().totalGamesCount.Value();

    LevelStartedAnalyticsProperties level;
    level.LevelNumber = mRoundCounter;
    level.CustomProperties = {{"cards", cardsCount},
                              {"boosters", boostersCount},
                              {"game_speed", GameSpeed()},
                              {"count", mRoundCounter},
                              {"luck", userLuck},
                              {"lucky_charm_enabled", luckyCharmEnabled},
                              {"lucky_charm_activated", LuckyCharmActivated()},
                              {"map", MapFromZero()},
                              {"boosterRolls", boosterRolls},
                              {"voiceType", voiceType}};
    TrackLevelStarted("Game start", level);

    // This property is overwritten with the session's count, which starts from 0 at each launch,
    // whereas `gamesPlayed` below is raised by one.
    SetUserProperty("sessionGameStarts", mSessionGameStarts);
    AddUserProperty("gamesPlayed", 1);
}

// Relies on `TrackGameStart` having run for this round, since the level number and the count come
// from the counter it stored. `timeSkip` is sent under the key "time_final".
void AnalyticsService::TrackGameFinish(int cardsCount, int boostersCount, float userLuck, bool luckyCharmEnabled,
                                       int levelBingo, int levelKeys, int levelCoins, float timeActive, float timeSkip,
                                       int puzzles, int tickets, int voiceType)
{
    LevelCompletedAnalyticsProperties level;
    level.LevelNumber = mRoundCounter;
    level.LevelTime = std::chrono::seconds(WholeSeconds(timeActive));
    level.CustomProperties = RoundOutcome(cardsCount, boostersCount, userLuck, luckyCharmEnabled, levelBingo, levelKeys,
                                          levelCoins, timeActive);
    // Adds to the shared properties; a key that appeared in both would take the value given here.
    level.CustomProperties.update({{"time_final", WholeSeconds(timeSkip)},
                                   {"game_speed", GameSpeed()},
                                   {"count", mRoundCounter},
                                   {"puzzles", puzzles},
                                   {"tickets", tickets},
                                   {"map", MapFromZero()},
                                   {"voiceType", voiceType}});
    TrackAttributionGameFinish();
    TrackLevelCompleted("Game finish", level);
}

// An abandoned round is reported as a failed level with the reason "exit". It carries the same
// opening properties as a finished one, without the final time, puzzles and tickets. Leaving the
// tenth round counts as its end for attribution too.
void AnalyticsService::TrackGameLeave(int cardsCount, int boostersCount, float userLuck, bool luckyCharmEnabled,
                                      int levelBingo, int levelKeys, int levelCoins, float timeActive, int voiceType)
{
    LevelFailedAnalyticsProperties level;
    level.LevelNumber = mRoundCounter;
    level.LevelTime = std::chrono::seconds(WholeSeconds(timeActive));
    level.Reason = "exit";
    level.CustomProperties = RoundOutcome(cardsCount, boostersCount, userLuck, luckyCharmEnabled, levelBingo, levelKeys,
                                          levelCoins, timeActive);
    level.CustomProperties.update(
        {{"game_speed", GameSpeed()}, {"count", mRoundCounter}, {"map", MapFromZero()}, {"voiceType", voiceType}});
    TrackLevelFailed("Game leave", level);
    TrackAttributionGameFinish();
}

// The events of one call are identical, as the properties are built once: a count of 3 sends the
// same event three times, and 0 sends none.
void AnalyticsService::TrackBingo(int cardsCount, int boostersCount, float userLuck, int bingoCount, float time,
                                  int voiceType)
{
    const Json properties{{"cards", cardsCount},       {"boosters", boostersCount},
                          {"luck", userLuck},          {"time_active", WholeSeconds(time)},
                          {"game_speed", GameSpeed()}, {"voiceType", voiceType}};
    for (int sent = 0; sent < bingoCount; ++sent)
        TrackEvent("Bingo collected", properties);
}

void AnalyticsService::TrackMatchFound(int cardsCount, int matchesFound, int ballsProgress, int levelBingo,
                                       int levelKeys, int levelCoins, float timeActive, int voiceType)
{
    TrackEvent("Match found", {{"cards", cardsCount},
                               {"time_active", WholeSeconds(timeActive)},
                               {"game_speed", GameSpeed()},
                               {"matchesFound", matchesFound},
                               {"bingo", levelBingo},
                               {"keys", levelKeys},
                               {"coins", levelCoins},
                               {"ballsProgress ", ballsProgress},
                               {"voiceType ", voiceType}});
}

// The count here is the live `gamesCount`, not the stored total that the round events carry.
void AnalyticsService::TrackExtraBallsButtonClicked(const std::string& source)
{
    TrackEvent("Game exta balls", {{"count", UserData::Instance().gamesCount.Value()}, {"source", source}});
}

// Sends on every call, without looking at the round counter. The caller has to pick the tenth
// round, unlike with the finish below.
void AnalyticsService::TrackAttributionGameStart()
{
    mAttributionTracker->TrackEvent(AttributionTrackerFactory::EVENT_ROUND_10_START);
}

void AnalyticsService::TrackAttributionGameFinish()
{
    if (mRoundCounter == ROUNDS_BEFORE_THE_TENTH)
        mAttributionTracker->TrackEvent(AttributionTrackerFactory::EVENT_ROUND_10_COMPLETED);
}

void AnalyticsService::TrackWindowShown(const std::string& type, Json tapInfo)
{
    // Written into the function's own copy, so the caller's object is untouched. The default null
    // turns into an object here, and a "type" already present is replaced.
    tapInfo["type"] = type;
    TrackEvent("Window shown", tapInfo);
}

void AnalyticsService::TrackPolicyTap(const Json& tapInfo)
{
    TrackEvent("Policy tap", tapInfo);
}

void AnalyticsService::TrackPauseTap(const Json& tapInfo)
{
    TrackEvent("Pause tap", tapInfo);
}

// The map goes out as the player's data has it, counting from 1, while round events count it from
// 0.
void AnalyticsService::TrackNewUserLevel()
{
    const UserData& player = UserData::Instance();
    TrackEvent("Level up",
               {{"map", player.MapInd()}, {"level", player.userLevel}, {"bingoPoints", player.GetBingoPoints()}});
}

// The gallery is shifted to count from 0, and the global id numbers pictures across galleries.
// With 9 pictures per map, picture 4 of gallery 3 is sent as gallery 2 and global id 4 + 2 * 9 =
// 22.
void AnalyticsService::TrackPictureCompleted(int galleryId, int pictureId)
{
    const int gallery = galleryId - 1;
    TrackEvent("Picture completed", {{"galleryId", gallery},
                                     {"pictureId", pictureId},
                                     {"globalId", pictureId + gallery * AppConfig::GetGalleryImagesPerMapValue()}});
}

void AnalyticsService::TrackGalleryCompleted(int galleryId)
{
    TrackEvent("Gallery completed", {{"galleryId", galleryId - 1}});
}

void AnalyticsService::TrackMineCoinsDoubled(int value)
{
    TrackEvent("Mine rewards doubled", {{"type", "coins"}, {"value", value}});
}

void AnalyticsService::TrackMineBoosterUsed(const std::string& type, bool infinite)
{
    // An infinite booster is sent as 0 and an ordinary one as 1, so a sum of the values counts
    // only the ordinary ones.
    TrackEvent("Mine Booster used", {{"type", type}, {"value", infinite ? 0 : 1}});
}

void AnalyticsService::NotificationReceived(const std::string& payload)
{
    TrackEvent("Notify received",
               {{"type", "push"}, {"payload", payload}, {"abNewPush", AppConfig::GetConfigValue<int>("abNewPush")}});
}

void AnalyticsService::TrackLoadProcess(const Json& values, bool isDebug)
{
    // Debug loads get an event name of their own, which keeps them out of the figures for ordinary
    // ones.
    TrackEvent(isDebug ? "App Load Process [DEBUG]" : "App Load Process", values);
}

void AnalyticsService::UpdateCommonEventProperties()
{
    // Sent as the number behind the status, so reordering that enumeration would change what the
    // reported values mean.
    CommonEventProperties().CustomProperties["internet_status"] =
        static_cast<int>(Engine::Platform::Reachability().Status());
}

}
