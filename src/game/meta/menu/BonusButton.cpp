#include "game/meta/menu/BonusButton.h"

#include "engine/core/Waits.h"
#include "engine/storage/Preferences.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/prefs/PreferenceKeys.h"
#include "game/shell/services/Services.h"

using namespace Engine;

namespace App
{

namespace
{

constexpr int DAILY_CHESTS = 3;

bool HasFreeSpin()
{
    return Preferences::GetInt(PreferenceKeys::WHEEL_FREE_TRIES_USED) <= 0;
}

bool HasRewardedSpins()
{
    return Preferences::GetInt(PreferenceKeys::WHEEL_REWARDED_TRIES_USED) < AppConfig::GetFortuneWheelRewardedCount();
}

bool HasChests()
{
    return Preferences::GetInt(PreferenceKeys::DAILY_BONUS_RECIEVED) < DAILY_CHESTS;
}

}

void BonusButton::Refresh()
{
    mWheel = AppConfig::GetFortuneWheelEnabled();
    mOffered = mWheel ? HasFreeSpin() || HasRewardedSpins() : HasChests();
    mAnimated = false;
    mNotifierShown = false;
    emit changed();

    mWatcher.Clear();
    if (mOffered)
        mWatcher.Run(WatchForVideo());
}

Task<> BonusButton::WatchForVideo()
{
    co_await WaitUntil([] { return Services::AdService()->Rewarded().IsReady(); });
    mAnimated = true;
    mNotifierShown = !mWheel || (!HasFreeSpin() && HasRewardedSpins());
    emit changed();
}

}

#include "moc_BonusButton.cpp"
