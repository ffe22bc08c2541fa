/*
 * Runs the countdown one second at a time, then leaves for the interstitial once the popup is on
 * top.
 */
#include "game/shell/adbreak/AdBreakCountdownPopup.h"

#include "engine/core/Waits.h"
#include "engine/storage/Preferences.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/prefs/PreferenceKeys.h"

#include <fmt/format.h>

#include <algorithm>

namespace App
{

using namespace Engine;

Task<> AdBreakCountdownPopup::CountDown()
{
    const int shortest = AppConfig::GetAdBreakDelayMin();
    const int delay = Preferences::GetInt(PreferenceKeys::AD_BREAK_INTERSTITIAL_DELAY, AppConfig::GetAdBreakDelayMax());
    // Saved before the wait, so a countdown that is cut short still shortens the next. With limits
    // of 3 and 5 the delays run 5, 4, 3, 3.
    Preferences::SetInt(PreferenceKeys::AD_BREAK_INTERSTITIAL_DELAY, std::max(delay - 1, shortest));

    for (int left = delay; left > 0; --left)
    {
        // At the minimum the text stays empty, but the wait still takes place.
        if (delay > shortest)
        {
            mTimeLeft = QString::fromStdString(fmt::format(" {}:{:02}", left / 100, left % 100));
            emit timeLeftChanged();
        }
        co_await Delay(1s);
    }
    // The store may have brought up the pause popup meanwhile.
    co_await WaitUntil([this] { return IsTopmost(); });
    OnTimerFinished();
}

}

#include "moc_AdBreakCountdownPopup.cpp"
