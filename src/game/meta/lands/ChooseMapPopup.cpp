/*
 * Offers the maps and, until the unlock effect has been played, counts the tickets up first.
 * `OnShown` runs `ShowProgress`, which goes on to `ShowUnlockAnim` when the total is reached. A
 * stored preference marks the effect as played, so later popups start with the lands open. Buttons
 * and the back key are off while all this runs. A click on a map only notes the choice; `OnHide`
 * applies it.
 */
#include "game/meta/lands/ChooseMapPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Waits.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "engine/ui/Tween.h"
#include "game/meta/lands/TicketsController.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"

#include <algorithm>

using namespace Engine;

namespace App
{

namespace
{

constexpr float COUNT_SECONDS = 0.5f;
// The lock shakes, and then the lands appear.
constexpr float SHAKE_SECONDS = 0.9f;
constexpr float REVEAL_SECONDS = 1.25f;

bool IsUnlockEffectDone()
{
    return Preferences::GetInt(PreferenceKeys::LANDS_FX_DONE) == 1;
}

}

ChooseMapPopup::ChooseMapPopup(QQuickItem* parent)
    : HideOnBackPressedPopup(parent), mCurrentMap(UserData::Instance().MapInd()),
      mTicketIcon(TicketsController::TicketIcon()), mTotal(AppConfig::GetLandsTicketsTotal()),
      _landsFullProgressText(QString::fromStdString(Format("{0}/{1}", mTotal, mTotal))),
      mLandsOpen(TicketsController::AreLandsOpen() && IsUnlockEffectDone())
{
    // Once the lands have been unlocked here, nothing counts the bar on: it shows the tickets as they are.
    const int count = UserData::Instance().landsTicketsCount;
    // If the bar last showed 20 and there are now 35 tickets, it starts at 20 and `ShowProgress`
    // takes it to 35. With no earlier count in this run it starts at the present one.
    mProgress = std::min(IsUnlockEffectDone() ? count : mTempTickets.value_or(count), mTotal);
    OnShowFinished.Add(this, &ChooseMapPopup::OnShown);
    OnHideStarted.Add(this, &ChooseMapPopup::OnHide);
}

void ChooseMapPopup::OnShown()
{
    const bool unlockedHere = IsUnlockEffectDone();
    // Off only when the unlock effect is about to play, which turns it on at its end.
    mFloating = unlockedHere || !TicketsController::AreLandsOpen();
    emit changed();
    if (!unlockedHere)
        GetScope().Run(ShowProgress());
}

Task<> ChooseMapPopup::ShowProgress()
{
    SetButtonState(false);
    // Static, so the next popup starts from this count.
    mTempTickets = UserData::Instance().landsTicketsCount.Value();
    const int end = std::min(*mTempTickets, mTotal);
    const auto show = [this](float progress) {
        mProgress = progress;
        emit changed();
    };
    // If the count has dropped since it was last shown, the bar starts at the end value and does
    // not run backwards.
    co_await Tween::Value(std::min<double>(mProgress, end), end, COUNT_SECONDS, show).Play(GetScope()).Finished();

    if (end >= mTotal)
        co_await ShowUnlockAnim();
    SetButtonState(true);
}

Task<> ChooseMapPopup::ShowUnlockAnim()
{
    // Stored before the first delay, so an effect that is cut short is not played again.
    PlayerPrefsHelper::SetInt(PreferenceKeys::LANDS_FX_DONE, 1);
    mUnlocking = true;
    emit changed();
    co_await Delay(Seconds(SHAKE_SECONDS));

    mLandsOpen = true;
    emit changed();
    AudioController::PlaySound("LevelUp");
    co_await Delay(Seconds(REVEAL_SECONDS));
    // Announced by the `changed` in `SetButtonState`, which `ShowProgress` calls next.
    mFloating = true;
}

void ChooseMapPopup::SetButtonState(bool interactable)
{
    mInteractable = interactable;
    HideOnBackPressed = interactable;
    emit changed();
}

void ChooseMapPopup::OnMapToggleClicked(int mapInd)
{
    mSelectedMap = mapInd;
    SetButtonState(false);
    HidePopup();
}

void ChooseMapPopup::OnHelpPressed()
{
    Popups::Show(Popups::Create(mHelpPopup));
}

void ChooseMapPopup::OnHide()
{
    // Closing without a choice leaves the optional empty, and choosing the current map changes
    // nothing.
    if (mSelectedMap && *mSelectedMap != UserData::Instance().MapInd())
        MainMenuController::Instance()->SetMap(*mSelectedMap, true);
}

}

#include "moc_ChooseMapPopup.cpp"
