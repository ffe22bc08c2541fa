/*
 * Keeps the daily chests' progress in preferences: a counter of opened chests and one flag per
 * chest. CheckDailyBonusReady clears both when a gift is due, and the popup then raises them chest
 * by chest. The 24-hour clock is restarted separately, through SaveDailyBonusReceivedTime.
 */
#include "game/meta/chests/DailyBonusController.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Popups.h"
#include "game/meta/chests/DailyCycle.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"

#include <algorithm>

using namespace Engine;

namespace App
{

namespace
{
constexpr std::array CHEST_KEYS{"LeftChest", "CenterChest", "RightChest"};
}

bool DailyBonusController::CheckDailyBonusReady()
{
    if (Shown || !DailyCycle::IsGiftDue())
        return false;

    // The old flags and counter are cleared before the popup is shown, because it reads both in
    // its first run.
    for (const char* key : CHEST_KEYS)
        PlayerPrefsHelper::SetInt(key, 0);
    SetDailyBonusRecievedCount(0);
    Popups::Show("PopupDailyBonus", true);
    Shown = true;
    return true;
}

void DailyBonusController::SaveDailyBonusReceivedTime()
{
    DailyCycle::Restart();
}

int DailyBonusController::DailyBonusRecievedCount()
{
    return Preferences::GetInt(PreferenceKeys::DAILY_BONUS_RECIEVED);
}

void DailyBonusController::SetDailyBonusRecievedCount(int count)
{
    PlayerPrefsHelper::SetInt(PreferenceKeys::DAILY_BONUS_RECIEVED, count);
}

auto DailyBonusController::GetChestState() -> std::array<bool, MAX_COUNT_DAILY_BONUS>
{
    std::array<bool, MAX_COUNT_DAILY_BONUS> opened;
    std::ranges::transform(CHEST_KEYS, opened.begin(), [](const char* key) { return Preferences::GetInt(key) == 1; });
    return opened;
}

void DailyBonusController::SetChestState(int index)
{
    // An index outside 0 to 2 is ignored, so no stray key is written.
    if (index >= 0 && index < std::ssize(CHEST_KEYS))
        PlayerPrefsHelper::SetInt(CHEST_KEYS[index], 1);
}

}
