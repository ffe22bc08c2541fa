/*
 * Announces the start and end of a pause through events, and leads out of it by Continue or Quit.
 * The shown flag is set at creation and the event follows on the first run; destruction clears the
 * flag before the closing event, so listeners to that event already find `IsShown` false.
 */
#include "game/meta/settings/PausePopup.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/round/GameController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/events/EventController.h"
#include "game/shell/notifications/NotificationsManager.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PreferenceKeys.h"
#include "game/shell/services/Services.h"
#include "monetization/platform/scene/TapReport.h"

using namespace Engine;

namespace App
{

PausePopup::PausePopup(QQuickItem* parent)
    : OptionsPopup(parent), mQuitOffered(Preferences::GetInt(PreferenceKeys::TUTORIAL_GAME_COMPLETED) > 0)
{
    // The back button follows the same rule as Quit, or it would be a way out of the tutorial
    // round.
    HideOnBackPressed = mQuitOffered;
}

void PausePopup::OnCreated()
{
    sIsShown = true;
    OptionsPopup::OnCreated();
}

void PausePopup::OnFirstRun()
{
    EventController::Invoke(EventMessage::PausePopupShown);
}

void PausePopup::OnFrame()
{
    HandleTap();
    OptionsPopup::OnFrame();
}

void PausePopup::OnDestroyed()
{
    sIsShown = false;
    EventController::Invoke(EventMessage::PausePopupHidden);
}

void PausePopup::HandleTap()
{
    // Taps are tracked only until the player has finished a first game.
    if (UserData::Instance().gamesFinished > 0)
        return;
    if (const auto tap = Corvana::Framework::ReportTap())
        Services::AnalyticsService()->TrackPauseTap(*tap);
}

void PausePopup::OnContinueButtonPressed()
{
    if (ShowAdOnContinue)
        Services::AdService()->ShowInterstitial("PausePopup - Continue");
    HidePopup();
}

void PausePopup::OnQuitButtonPressed()
{
    // A second press during the hiding would show another ad and leave the level again.
    if (mHiding)
        return;
    // The ad gives way when the notifications dialog is due.
    if (!NotificationsManager::IsNeedToShowDialog())
        Services::AdService()->ShowInterstitial("PausePopup - Quit");
    GameController::Instance()->ExitLevel();
    HidePopup();
}

void PausePopup::OnOptionsButtonPressed()
{
    // Both popups hold their own copy of the settings, so this one rereads them as the other
    // starts to hide.
    if (Popup* options = Popups::Show("OptionsPopup"))
        options->OnHideStarted.Add(GetScope(), [this] { ReadSettings(); });
}

}

#include "moc_PausePopup.cpp"
