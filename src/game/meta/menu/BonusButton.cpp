/*
 * Works out whether the day's gift still has something to offer, then waits in the background for
 * a rewarded video before it draws attention to the button. Each `Refresh` starts from a quiet
 * button and replaces the wait of the one before.
 */
#include "game/meta/menu/BonusButton.h"

#include "engine/core/Waits.h"
#include "game/meta/chests/DailyBonusController.h"
#include "game/meta/wheel/WheelController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/services/Services.h"

using namespace Engine;

namespace App
{

void BonusButton::Refresh()
{
    mWheel = AppConfig::GetFortuneWheelEnabled();
    mOffered = mWheel ? WheelController::HasFreeSpin() || WheelController::HasRewardedSpins()
                      : DailyBonusController::ChestsLeft() > 0;
    mAnimated = false;
    mNotifierShown = false;
    emit changed();

    // Cleared even when nothing is offered, so that an old wait cannot animate the button later.
    mWatcher.Clear();
    if (mOffered)
        mWatcher.Run(WatchForVideo());
}

Task<> BonusButton::WatchForVideo()
{
    co_await WaitUntil([] { return Services::AdService()->Rewarded().IsReady(); });
    mAnimated = true;
    // Chests always get the notifier here. The wheel gets it only when the free spin is used up
    // and spins for a video are left.
    mNotifierShown = !mWheel || (!WheelController::HasFreeSpin() && WheelController::HasRewardedSpins());
    emit changed();
}

}

#include "moc_BonusButton.cpp"
