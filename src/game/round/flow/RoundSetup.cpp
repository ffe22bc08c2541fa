/*
 * Prepares a round in two steps that share the plan in the round context. InitCards picks the
 * game, writes the number of cards into a fresh plan and readies the numbers panel. InitLevel then
 * adds balls, luck and cell boosters to the same plan, builds the rules from it and deals the
 * cards and balls that those rules hold. InitCards has to come first, because ChooseGame empties
 * the plan and decides whether this is the tutorial, which InitLevel relies on.
 */
#include "game/round/flow/RoundSetup.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/storage/Preferences.h"
#include "game/meta/gallery/GalleryProgress.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/round/balls/BallQueue.h"
#include "game/round/balls/BallsPanel.h"
#include "game/round/cards/CardTable.h"
#include "game/round/flow/RoundContext.h"
#include "game/round/level/UserLevelController.h"
#include "game/round/widgets/RoundCounters.h"
#include "game/shell/adbreak/AdBreakController.h"
#include "game/shell/audio/NumberSoundsController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PreferenceKeys.h"
#include "monetization/analytics/app/AppAnalyticsFacade.h"
#include "sdk/AppAnalytics.h"

#include <algorithm>

namespace App
{

using namespace Engine;

namespace
{

constexpr const char* STARTS_IN_LEVEL_COUNT = "StartsInLevelCount";
constexpr int LAST_LEVEL_WITHOUT_DEVIATION = 6;
constexpr int DEVIATION_STEPS = 3;

}

void RoundSetup::InitCards()
{
    ChooseGame();

    const auto& fixed = mRound.plan.predefinedGame;
    // A fixed game brings its own cards, so its list sets the number and the player's level is not
    // consulted.
    const int cardsCount = fixed ? static_cast<int>(fixed->CardsNumbers.size())
                                 : UserLevelController::GetCardsCount(UserData::Instance().userLevel);
    // The limits hold for both sources: a count of 0 still gives one card, and a larger one stops
    // at MAX_CARDS. The game and the plan get the same clamped number.
    mRound.game.mCardsCount = mRound.plan.cardsCount = std::clamp(cardsCount, 1, MAX_CARDS);

    mRound.screen.Queue->Clear();
    RefreshGameSpeed();
    ResetNumbersPanel();
}

void RoundSetup::InitLevel()
{
    const UserData& user = UserData::Instance();
    mRound.game.galleryStateOnLevelStart = user.CheckGalleryAvailable();
    mRound.screen.AdBreaks->OnRoundStart();
    Console::Info("[GameController] InitLevel");
    // This has to precede PlanLuck, which reads mLuckyCharmEnabled, and CreateCards, which reads
    // mUseAltTicketsIcon. Both are set anew here.
    ResetState();

    RoundPlan& plan = mRound.plan;
    plan.row = UserLevelController::TryGetLevelTableItem(user.userLevel);
    plan.balls = UserLevelController::GetCurrentBallsCount();
    plan.boosterBalls = static_cast<int>(std::ranges::count(mRound.game.mAdditionalLevelBoosters, BoosterType::Ball));
    plan.usesBallList = AppConfig::GetBallsAlgorithm() == 1;
    PlanLuck();
    PlanCellBoosters();
    // The rules are built from the plan as it stands now, so every field must be filled in above
    // this line. The cards and balls dealt below come from this new object.
    const Round& rules = mRound.rules.emplace(plan);

    mRound.screen.Table->CreateCards(rules.Cards(), mRound.mUseAltTicketsIcon);
    mRound.screen.Queue->Reset(rules.Balls().BallsLeft());
    mRound.screen.Counters->Reset();
    mRound.endPhase.Reset();
    mRound.offers.Reset();

    Preferences::DeleteKey(PreferenceKeys::BOOSTER_SLOTS);
    // The voice that the player has selected wins over the configured one, which serves only as
    // the default.
    NumberSoundsController::Instance()->SetVoiceType(
        Preferences::GetInt(PreferenceKeys::VOICE_TYPE_SELECTED, AppConfig::GetVoiceType()));
}

void RoundSetup::RefreshGameSpeed()
{
    NumberSoundsController::Instance()->SetSpeedSupports(BallCaller::GameSpeed() < BallCaller::MAX_GAME_SPEED);
}

void RoundSetup::ChooseGame()
{
    const bool tutorialIsDue = Preferences::GetInt(PreferenceKeys::TUTORIAL_GAME_COMPLETED) <= 0;
    mRound.mTutorial = tutorialIsDue && AppConfig::GetTutorialEnabled();
    mRound.plan = {};
    if (mRound.mTutorial)
    {
        mRound.game.inTutorialGame = true;
        mRound.plan.predefinedGame = PredefinedGame::Tutorial;
        Corvana::Framework::AppAnalyticsFacade::LogEvent(Sdk::IAppAnalytics::EVENT_TUTORIAL_BEGIN);
        return;
    }

    // The tutorial is due but switched off in the configuration. Marking it as completed means
    // that this player will not get it later if it is switched on again.
    if (tutorialIsDue)
        Preferences::SetInt(PreferenceKeys::TUTORIAL_GAME_COMPLETED, 1);
    const int gamesCount = UserData::Instance().gamesCount;
    // The number of games indexes the fixed ones. With three of them, counts 0, 1 and 2 play them
    // in order, and from 3 on the plan keeps no fixed game, so the level decides.
    if (AppConfig::GetPredefinedGamesEnabled() && gamesCount >= 0 && gamesCount < std::ssize(PredefinedGame::Games))
        mRound.plan.predefinedGame = PredefinedGame::Games[gamesCount];
}

void RoundSetup::ResetNumbersPanel()
{
    BallsPanel& panel = *mRound.screen.NumbersPanel;
    panel.Prepare(mRound.plan.cardsCount, AppConfig::GetNumbersPanelEnabled());

    const int visibility = Preferences::GetInt(PreferenceKeys::BALLS_PANEL_VISIBILITY, -1);
    // A negative value means that no choice is stored, and the configuration decides. Otherwise 0
    // hides the panel and a positive number shows it, provided that the panel is enabled at all.
    const bool wanted = visibility < 0 ? AppConfig::GetNumbersPanelVisibility() : visibility > 0;
    if (wanted && AppConfig::GetNumbersPanelEnabled())
        panel.Show();
    else
        panel.Hide();
    panel.ResetBalls();
}

void RoundSetup::ResetState()
{
    // Assigning through the base reference clears the RoundTotals part alone. The game's other
    // members keep their values.
    static_cast<RoundTotals&>(mRound.game) = {};
    mRound.mFinished = false;
    mRound.mExtraBallsReceived = false;
    mRound.mWaitingTutorialCellPressed = false;
    mRound.mGameTime = 0;
    mRound.mMatchesFound = 0;
    mRound.mLuckyCharmEnabled = AppConfig::GetLuckyCharmEnabled();
    mRound.mUseAltTicketsIcon = AppConfig::GetSkipsEnabled();
    mRound.AutoPlay = MainMenuController::Instance()->debugAutoplayState;
}

void RoundSetup::PlanLuck()
{
    RoundPlan& plan = mRound.plan;
    plan.luck = UserLevelController::GetCurrentLuck();
    const bool charmIsActive = Preferences::GetInt(PreferenceKeys::CLOVER_IS_ACTIVE) == 1;
    Console::Info(Format("\tAppConfig.GetBallsAlgorithm() = {0}", AppConfig::GetBallsAlgorithm()));
    Console::Info(Format("\tUserLuck (from table) = {0}", plan.luck));
    Console::Info(Format("\tluckyCharmEnabled = {0}", mRound.mLuckyCharmEnabled));
    Console::Info(Format("\tluckyCharm Activated = {0}", charmIsActive));
    // The charm counts only if the configuration allows it and the player has it active.
    if (mRound.mLuckyCharmEnabled && charmIsActive)
        plan.AddLuckyCharm(AppConfig::GetLuckyCharmValue());

    const int level = UserData::Instance().userLevel;
    if (plan.PrecomputesBalls() && level > LAST_LEVEL_WITHOUT_DEVIATION)
    {
        Console::Info(Format("\tuserLevel = {0} - add deviation", level));
        // The steps run 0, 1, 2 and start over: a stored 2 gives 2 steps and stores 3, and then 3
        // % 3 gives 0 and stores 1. The counter moves only in rounds that pass the test above, the
        // first such level being 7.
        const int steps = Preferences::GetInt(STARTS_IN_LEVEL_COUNT) % DEVIATION_STEPS;
        Preferences::SetInt(STARTS_IN_LEVEL_COUNT, steps + 1);
        plan.DeviateLuck(steps);
    }
}

void RoundSetup::PlanCellBoosters()
{
    const UserData& user = UserData::Instance();
    const bool collectsPuzzles = AppConfig::GetGalleryEnabledValue() && user.CheckGalleryAvailable() &&
                                 !GalleryProgress::IsMapCompleted(user.MapInd());
    const bool collectsTickets =
        AppConfig::GetLandsEnabled() && user.landsTicketsCount < AppConfig::GetLandsTicketsTotal();

    // Zero turns a booster off for the round. Puzzles need the gallery enabled, available and
    // unfinished on this map, and tickets stop once the player holds the full total.
    mRound.plan.puzzles = collectsPuzzles ? AppConfig::GetGalleryPuzzlesPerRoundValue() : 0;
    mRound.plan.ticketsPerCard = collectsTickets ? AppConfig::GetLandsTicketsPerCard() : 0;
    mRound.plan.hasKeys = !mRound.mTutorial;
}

}
