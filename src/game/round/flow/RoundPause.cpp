/*
 * Holds the round still while a popup is open or the application is away, and sets it going again.
 * This is done through mGameActive alone, which the routines watch. mPopup remembers the open
 * popup and keeps a second from opening over it. An expected ad keeps the application's pause from
 * opening the pause popup, and its end arrives at HandleApplicationPause(false).
 */
#include "game/round/flow/RoundPause.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/meta/settings/PausePopup.h"
#include "game/round/balls/BallListPopup.h"
#include "game/round/flow/RoundContext.h"
#include "game/round/tutorial/RoundTutorial.h"
#include "game/shell/adbreak/AdBreakController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PreferenceKeys.h"
#include "game/shell/services/Services.h"
#include "monetization/platform/scene/TapReport.h"

namespace App
{

using namespace Engine;

RoundPause::RoundPause(RoundContext& round) : mRound(round)
{
    // The pause popup reports through these events, whereas the list popups are followed through
    // their OnHideFinished.
    EventController::AddListener(EventMessage::PausePopupShown, this, &RoundPause::OnPausePopupShown);
    EventController::AddListener(EventMessage::PausePopupHidden, this, &RoundPause::OnPausePopupHidden);
    EventController::AddListener(EventMessage::AdDisplayFailed, this, &RoundPause::OnAdDisplayFailed);
}

void RoundPause::ShowPausePopup(bool showAd)
{
    // mGameActive is not cleared here but in OnPausePopupShown, when the popup announces itself.
    if (!mRound.mGameActive || mPopup)
        return;
    auto* popup = Popups::Show<PausePopup>("PausePopup");
    popup->ShowAdOnContinue = showAd;
    mPopup = popup;
    const Json tap = Corvana::Framework::ReportTap().value_or(Json::object());
    Services::AnalyticsService()->TrackWindowShown("PausePopUp", tap);
}

void RoundPause::ShowPopupByMode(BallsPanelMode mode)
{
    if (!mRound.mGameActive || mPopup)
        return;
    switch (mode)
    {
    case BallsPanelMode::Pause: ShowPausePopup(false); break;
    case BallsPanelMode::Tutorial: ShowListPopup("WinningPatternsPopup"); break;
    case BallsPanelMode::Balls: ShowBallsPopup();
    }
}

void RoundPause::HideAnotherPopup()
{
    // mPopup is emptied before Hide, so whatever the hiding sets off finds no popup open.
    if (Popup* popup = std::exchange(mPopup, nullptr))
        popup->Hide();
}

void RoundPause::HandleApplicationPause(bool pause)
{
    Console::Info(
        Format("[GameController] HandleApplicationPause pause = {0}; mShowingAd = {1}", pause, mRound.mShowingAd));
    if (mRound.mTutorial || mRound.screen.GameView->IsHidden())
        return;

    if (pause)
    {
        Console::Info("[GameController] Set InterstitialAd.TriggerOnAppUnpaused = false");
        Services::AdService()->Interstitial().SetTriggerOnAppUnpaused(false);
        // An ad can be known in three ways: the round asked for it, an ad break is under way, or
        // the controller sees one showing.
        const bool isForAd =
            mRound.mShowingAd || AdBreakController::AdBreakInterstitialInProgress || GameController::CheckShowingAd();
        // In the end phase no popup opens either.
        if (!mRound.mFinished && !isForAd)
            ShowPausePopup(true);
        return;
    }

    mRound.mShowingAd = false;
    // With a popup open the round stays still; closing the popup resumes it later.
    if (!mPopup)
        Resume();
    mRound.game.ShowPreloader(false);
}

void RoundPause::TryShowInterstitial(const std::string& location)
{
    if (mRound.mTutorial || Preferences::GetInt(PreferenceKeys::TUTORIAL_SLOTS_COMPLETED) <= 0 ||
        UserData::Instance().GetBingoPoints() <= 0)
        return;
    // The result tells whether an ad is really coming. Its callback takes the same way back as a
    // return to the application.
    mRound.mShowingAd = Services::AdService()->ShowInterstitial(
        location, GetScope().Guard([this](bool) { HandleApplicationPause(false); }));
}

void RoundPause::ShowAdBreakInterstitial(const std::string& location, bool withRewards)
{
    // A refusal may come both as the result and through the callback, and must pay once.
    const auto finish = [this, withRewards] {
        // The first call finds the flag set, clears it and pays; a second finds it cleared and
        // does nothing. Nothing is paid if the round has been left meanwhile.
        if (std::exchange(AdBreakController::AdBreakInterstitialInProgress, false) && withRewards &&
            mRound.mGameStarted)
            mRound.flights.AnimateAdBreakBoosters();
    };
    // Set before the request, because the callback may come from within it, and finish pays only
    // when the flag is set.
    AdBreakController::AdBreakInterstitialInProgress = true;
    if (!Services::AdService()->ShowInterstitial(location, GetScope().Guard([finish](bool) { finish(); })))
        finish();
}

Popup* RoundPause::ShowListPopup(const std::string& name)
{
    mRound.mGameActive = false;
    mPopup = Popups::Show(name);
    // Connected in the routines of the round, so a popup that closes after the exit no longer
    // resumes anything.
    mPopup->OnHideFinished.Add(mRound.routines, this, &RoundPause::Resume);
    Services::AnalyticsService()->TrackWindowShown(name);
    return mPopup;
}

void RoundPause::ShowBallsPopup()
{
    const BallPicker& balls = mRound.rules->Balls();
    // With 40 balls at the start and 1 from a boost the list has 41 places, and EXTRA_BALLS more
    // once those were received.
    const int ballsCount =
        balls.BallsAtStart() + balls.BallsFromBoost() + (mRound.mExtraBallsReceived ? BallPicker::EXTRA_BALLS : 0);
    qobject_cast<BallListPopup*>(ShowListPopup("PopupBallList"))
        ->Init(ballsCount, mRound.rules->GetNumberCompletePair());
}

void RoundPause::OnPausePopupShown()
{
    mRound.mGameActive = false;
}

void RoundPause::OnPausePopupHidden()
{
    // The popup also closes when the player leaves the round, and then there is nothing to resume.
    if (!mRound.mGameStarted)
        return;
    // The game is still inactive here, because OnPausePopupShown stopped it and Resume comes only
    // below.
    if (!mRound.mGameActive && !mRound.mFinished)
        TryShowInterstitial("OnPausePopupHidden");
    Resume();
    RoundSetup::RefreshGameSpeed();
}

void RoundPause::OnAdDisplayFailed()
{
    Console::Info("[GameController] OnAdDisplayFailed. Invokint HandleApplicationPause(false)");
    // An ad that could not be shown is treated like a return from one, which clears mShowingAd and
    // the preloader.
    HandleApplicationPause(false);
}

void RoundPause::Resume()
{
    mPopup = nullptr;
    // Closing a popup does not start the game if the round is over or the tutorial still waits for
    // the player.
    mRound.mGameActive = mRound.mGameStarted && !mRound.screen.Tutorial->IsWaitingForPlayer();
}

}
