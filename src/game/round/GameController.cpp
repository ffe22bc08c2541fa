/*
 * Runs a round from start to exit and passes the screen's clicks on to the parts that handle them.
 * The state of the round lives in `RoundContext`, which is built with the scene and reused from
 * round to round. `InitCards` comes first, `StartLevel` sets up the level and its opening ad, and
 * `ExitLevel` stops everything, then books the round as completed or forfeited and leads on to a
 * popup or the menu. `mGameStarted` spans the whole round, while `mGameActive` says whether its
 * clock runs.
 */
#include "game/round/GameController.h"

#include "engine/core/Console.h"
#include "engine/core/Waits.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/meta/lands/TicketsController.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/round/balls/BallsPanel.h"
#include "game/round/cards/CardTable.h"
#include "game/round/flow/RoundContext.h"
#include "game/round/rewards/OwedPrize.h"
#include "game/round/tutorial/RoundTutorial.h"
#include "game/shell/adbreak/AdBreakController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/notifications/NotificationsManager.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"
#include "game/shell/services/Services.h"
#include "monetization/analytics/app/AppAnalyticsFacade.h"

#include <fmt/ranges.h>

namespace App
{

using namespace Engine;

namespace
{

// An ad that was asked for on the menu may fail to appear, and then the application never returns from it.
Task<> ResumeAfterAd(RoundPause& pause)
{
    co_await WaitWhile(GameController::CheckShowingAd);
    pause.HandleApplicationPause(false);
}

/// The round whose start and end are reported on their own.
constexpr int MILESTONE_ROUND = 10;

GameController* sInstance = nullptr;

void LogBoosters(const std::vector<BoosterType>& boosters)
{
    std::vector<std::string> names;
    std::ranges::transform(boosters, std::back_inserter(names), [](BoosterType booster) { return ToString(booster); });
    Console::Info(fmt::format("StartLevel - Prestart boosters: [{}]", fmt::join(names, ", ")));
}

}

GameController::GameController(QQuickItem* parent) : Component(parent) {}

// Defined here because the `unique_ptr` needs the complete `RoundContext` to delete it, and the
// header only declares that type.
GameController::~GameController() = default;

GameController* GameController::Instance()
{
    return sInstance;
}

void GameController::OnCreated()
{
    // Set before the context is built, so code that runs during its construction already finds the
    // instance.
    sInstance = this;
    mRound = std::make_unique<RoundContext>(*this, *mScreen);
    // It also covers popups that wait for the store.
    mScreen->AdPreloader->setParentItem(&Stage::Current().KeptLayer());
}

void GameController::OnDestroyed()
{
    // Cleared first, so `Instance()` is null while the round is being torn down.
    sInstance = nullptr;
    mRound.reset();
}

void GameController::OnFrame()
{
    // Neither game time nor the back button counts while the round is held or a full-screen ad is
    // up.
    if (!mRound->mGameActive || CheckShowingAd())
        return;
    mRound->mGameTime += Time::UnscaledDelta();
    if (Input::BackPressed() && !Popups::IsAnyVisible())
        ShowPausePopup();
}

void GameController::OnApplicationPause(bool paused)
{
    mRound->pause.HandleApplicationPause(paused);
}

void GameController::InitCards()
{
    // Choosing new cards would pull the game out from under a round that is being played.
    if (!Started())
        mRound->setup.InitCards();
}

void GameController::StartLevel()
{
    if (Started())
        return;

    TicketsController::Instance()->ResetButtonTickets();
    RoundAnalytics::SetUserProperties();
    LogBoosters(mAdditionalLevelBoosters);
    ShowView();
    mRound->setup.InitLevel();
    mRound->mGameStarted = true;
    // Reset ahead of `CountGameAndShowAds`, so the preloader below reflects this start's ad and
    // not one from an earlier round.
    mRound->mShowingAd = false;
    mRound->analytics.TrackGameStart();
    CountGameAndShowAds();

    ShowPreloader(mRound->mShowingAd);
    // The round is held if the ad is already up, and `ResumeAfterAd` releases it once no ad is
    // showing.
    mRound->mGameActive = !CheckShowingAd();
    if (!mRound->mGameActive)
        mRound->routines.Run(ResumeAfterAd(mRound->pause));
    mRound->routines.Run(mRound->preRound.ShowAndApplyAdditionalBoosters());
}

void GameController::CountGameAndShowAds()
{
    // Taken before the tutorial check, so the waiver is used up by the very next round, whichever
    // kind it is.
    const bool sparesInterstitial = std::exchange(DisableInterstitialAdOnce, false);
    UserData& user = UserData::Instance();
    // Tutorials count towards this total but not towards `gamesCount`, which drives the milestone.
    user.totalGamesCount.Increase(1);
    if (mRound->mTutorial)
        return;

    user.gamesCount.Increase(1);
    // Equality after the increase reports the start once, as the count goes from 9 to 10.
    if (user.gamesCount == MILESTONE_ROUND)
        Services::AnalyticsService()->TrackAttributionGameStart();
    Services::AdService()->ShowBanner();
    if (!sparesInterstitial)
        mRound->pause.TryShowInterstitial("StartLevel");
}

void GameController::ExitLevel()
{
    // This and the map are dealt with even when no round is under way; the exchange below then
    // stops a repeated call from booking the round twice.
    Preferences::SetInt(PreferenceKeys::FIRST_GAME_CURRENTLY_ACTIVE, 0);
    MainMenuController::Instance()->InitMap();
    if (!std::exchange(mRound->mGameStarted, false))
        return;

    // The choices below still ask `Finished()`, so `StopRound` must leave that answer intact.
    StopRound();
    if (Finished())
        CompleteRound();
    else
        ForfeitRound();

    // A tutorial pays its totals on the spot and ends in its own dialog. Other rounds get the win
    // popup only if finished with rewards; the menu opens otherwise, and also when the popup
    // cannot be shown.
    if (mRound->mTutorial)
    {
        OwedPrize::Promise({.Coins = mLevelCoins, .BingoPoints = mLevelBingoPoints}, "Tutorial").Pay();
        mScreen->Tutorial->ShowGameDone();
    }
    else if (!(Finished() && HasRewards() && Popups::Show("WinPopup", true)))
        ShowMainMenu();

    // Last, because it saves at once, and a tutorial must not be saved as done without its points.
    if (Finished())
        PlayerPrefsHelper::SetInt(PreferenceKeys::CLOVER_IS_ACTIVE, 0);
}

void GameController::StopRound()
{
    mRound->mGameActive = false;
    mRound->mWaitingTutorialCellPressed = false;
    // Routines go before the things they work on, so none resumes against cleared cards or hidden
    // tutorial parts.
    mRound->routines.Clear();
    mRound->pause.HideAnotherPopup();
    mRound->endPhase.End();
    mRound->offers.Reset();
    mRound->flights.Clear();
    mScreen->AdBreaks->OnRoundEnd();
    mScreen->Table->ClearAllCardContainers();
    mScreen->Tutorial->HideAll();
}

void GameController::CompleteRound()
{
    if (mRound->mTutorial)
    {
        // Reached only by a finished tutorial; one that is left early keeps the flag set.
        inTutorialGame = false;
        Preferences::SetInt(PreferenceKeys::TUTORIAL_GAME_COMPLETED, 1);
    }
    else
    {
        PlayerValue<int>& gamesFinished = UserData::Instance().gamesFinished;
        gamesFinished.Increase(1);
        if (gamesFinished == MILESTONE_ROUND)
            Corvana::Framework::AppAnalyticsFacade::LogEvent("round_10_complete");
    }
    mRound->analytics.TrackGameFinish();
}

// The menu hands out gifts and tickets whenever it finds any; the rest needs the rewards popup.
void GameController::ForfeitRound()
{
    mLevelGifts = 0;
    mLevelTickets = 0;
    mRound->analytics.TrackGameLeave();
}

void GameController::ShowMainMenu()
{
    MainMenuController::Instance()->Show(NotificationsManager::RefreshNotifications);
}

void GameController::ShowView()
{
    mScreen->GameView->Show(true);
    mScreen->TopPanel->Show();
    if (mBackgroundView)
        mBackgroundView->setVisible(false);
    Services::AdService()->Interstitial().SetTriggerOnAppUnpaused(false);
}

void GameController::HideView()
{
    // Checked before the view is hidden: a second call, with the view already gone, must not bring
    // the background back.
    if (mBackgroundView && !mScreen->GameView->IsHidden())
        mBackgroundView->setVisible(true);
    mScreen->GameView->Hide();
    mScreen->TopPanel->Hide();
}

void GameController::ShowPausePopup(bool showAd)
{
    mRound->pause.ShowPausePopup(showAd);
}

void GameController::ShowBoosterSlotsPopup()
{
    Popups::Show("BoosterSlotsPopup");
}

void GameController::ShowLockedChestsPopup()
{
    Popups::Show("LockedChestsPopup");
}

void GameController::ShowPuzzlePopup()
{
    Popups::Show("PuzzlePopup");
}

void GameController::ShowPreloader(bool value)
{
    if (value)
        mScreen->AdPreloader->Show();
    else
        mScreen->AdPreloader->Hide(true);
}

void GameController::ShowAdBreakInterstitial(const std::string& location, bool withRewards)
{
    mRound->pause.ShowAdBreakInterstitial(location, withRewards);
}

bool GameController::CheckShowingAd()
{
    AdService& ads = *Services::AdService();
    return ads.Rewarded().IsShowing() || ads.Interstitial().IsShowing();
}

bool GameController::Started() const
{
    return mRound->mGameStarted;
}

bool GameController::Finished() const
{
    return mRound->mFinished;
}

bool GameController::CheckLevelNumber(int number) const
{
    // Without rules there is no game yet, and no number counts as drawn.
    return mRound->rules && mRound->rules->Balls().IsDrawn(number);
}

void GameController::OnColliderListClicked()
{
    // When the panel is enabled but not permanently visible, a click toggles it; in the other
    // cases it opens the popup of the configured mode.
    if (AppConfig::GetNumbersPanelEnabled() && !AppConfig::GetNumbersPanelVisibility())
        OnBallsPanelBtClick();
    else
        mRound->pause.ShowPopupByMode(AppConfig::GetBallsPanelMode());
}

void GameController::OnBallsPanelBtClick()
{
    BallsPanel& panel = *mScreen->NumbersPanel;
    if (panel.Enabled())
        panel.Hide();
    else
        panel.Show();
}

void GameController::OnBallsPanelClicked()
{
    // A permanently visible panel opens the list of balls; a toggled one closes, except after the
    // last ball, when it stays as it is.
    if (AppConfig::GetNumbersPanelEnabled() && AppConfig::GetNumbersPanelVisibility())
        mRound->pause.ShowPopupByMode(BallsPanelMode::Balls);
    else if (!Finished())
        mScreen->NumbersPanel->Hide();
}

void GameController::OnTutorialDialogNextButtonPressed()
{
    mScreen->Tutorial->HideAll();
    mRound->mGameActive = true;
    // `CountGameAndShowAds` returns early for a tutorial, before its banner, so the banner is
    // shown here.
    Services::AdService()->ShowBanner();
}

void GameController::OnTutorialDialogOptionsButtonPressed()
{
    mScreen->Tutorial->HideAll();
    mRound->mGameActive = true;
    ShowPausePopup();
}

void GameController::OnTutorialDialogGameDoneButtonPressed()
{
    mScreen->Tutorial->HideAll();
    ShowMainMenu();
}

void GameController::OnAdBreakPopupHidden()
{
    // The popup may close after the round has ended, and the clock must not start again then.
    mRound->mGameActive = Started();
}

}

#include "moc_GameController.cpp"
