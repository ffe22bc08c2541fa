/*
 * Keeps the counts of used spins in the preferences and opens the wheel when the daily cycle says
 * that a gift is due. The counts go back to zero here, but the cycle itself is restarted by a
 * spin, through `SaveWheelFreeTriesUsedTime`.
 */
#include "game/meta/wheel/WheelController.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/meta/chests/DailyCycle.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"

using namespace Engine;

namespace App
{

bool WheelController::CheckFreeWheelReady()
{
    if (Shown || !DailyCycle::IsGiftDue())
        return false;

    // Zeroed before the wheel is shown, because it closes itself when it finds no spin left.
    SetWheelFreeSpinUsedCount(0);
    SetWheelRewardedSpinUsedCount(0);
    Popups::Show("WheelPopup", true);
    Shown = true;
    return true;
}

void WheelController::SaveWheelFreeTriesUsedTime()
{
    DailyCycle::Restart();
}

int WheelController::WheelFreeSpinUsedCount()
{
    return Preferences::GetInt(PreferenceKeys::WHEEL_FREE_TRIES_USED);
}

void WheelController::SetWheelFreeSpinUsedCount(int count)
{
    PlayerPrefsHelper::SetInt(PreferenceKeys::WHEEL_FREE_TRIES_USED, count);
}

int WheelController::WheelRewardedSpinUsedCount()
{
    return Preferences::GetInt(PreferenceKeys::WHEEL_REWARDED_TRIES_USED);
}

void WheelController::SetWheelRewardedSpinUsedCount(int count)
{
    PlayerPrefsHelper::SetInt(PreferenceKeys::WHEEL_REWARDED_TRIES_USED, count);
}

bool WheelController::HasRewardedSpins()
{
    return WheelRewardedSpinUsedCount() < AppConfig::GetFortuneWheelRewardedCount();
}

void WheelController::MarkSpin()
{
    // With 1 free and 2 rewarded spins, the first call uses the free one, the next two the
    // rewarded ones, and a fourth changes nothing.
    if (HasFreeSpin())
        SetWheelFreeSpinUsedCount(WheelFreeSpinUsedCount() + 1);
    else if (HasRewardedSpins())
        SetWheelRewardedSpinUsedCount(WheelRewardedSpinUsedCount() + 1);
}

}
