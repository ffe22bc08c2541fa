/*
 * Shows one won prize and pays it once a button is pressed. Both buttons go through
 * `FinishTakingPrize`, which delivers the prize before the popup closes or the next spin is paid
 * for. The wheel learns of a paid spin through an event, not a direct call. `mBusy` drops further
 * presses while one flow is still waiting.
 */
#include "game/meta/wheel/WheelRewardsPopup.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Waits.h"
#include "engine/scene/Geometry.h"
#include "game/meta/wheel/WheelController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/ads/RewardPayment.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"

using namespace Engine;

namespace App
{

namespace
{

constexpr Seconds LINGER_TIME = 1.5s;

void TellWheel(bool success)
{
    EventController::Invoke(EventMessage::RewardedAdResult, AdService::REWARD_WHEEL_SPIN, success);
}

}

void WheelRewardsPopup::Init(const WheelReward& reward, const OwedPrize& owed, const std::string& source)
{
    _reward = reward;
    _rewardSource = source;
    mOwed = owed;
    mIcon = QString::fromStdString(reward.Icon());
    mCountText = "x" + QString::number(reward.count);
    mSpinOffered = !WheelController::HasFreeSpin() && WheelController::HasRewardedSpins();
    emit changed();
}

void WheelRewardsPopup::OnFirstRun()
{
    ShowBalances(true);
    // The count also picks the route in `OnSpinButtonPressed`: above 0 a press spends a skip, at 0
    // it plays a video.
    mSkips = RewardPayment::SkipOrAd() == RewardPrice::Skip ? UserData::Instance().skips.Value() : 0;
    emit changed();
}

void WheelRewardsPopup::SetBusy(bool busy)
{
    mBusy = busy;
    emit changed();
}

void WheelRewardsPopup::OnTakeButtonPressed()
{
    if (!mBusy)
        GetScope().Run(TakeAndLeave());
}

void WheelRewardsPopup::OnSpinButtonPressed()
{
    if (!mBusy)
        GetScope().Run(mSkips > 0 ? OnSkipsSpinButtonPressed() : OnAdsSpinButtonPressed());
}

Task<> WheelRewardsPopup::TakeAndLeave()
{
    co_await FinishTakingPrize();
    HidePopup();
}

Task<> WheelRewardsPopup::OnAdsSpinButtonPressed()
{
    AdService& ads = *Services::AdService();
    // With no video to be had, the prize stays untaken and the buttons come back. If the video
    // fails to show after the prize was taken, the popup stays too, and a later Take finds no
    // reward and just closes.
    if (ads.RequireRewardedVideo())
    {
        co_await FinishTakingPrize();
        if (ads.ShowRewardedVideo(TellWheel, WheelController::PLACEMENT))
        {
            WheelController::SaveWheelFreeTriesUsedTime();
            Services::AnalyticsService()->TrackWheelUsed(WheelController::SpinsUsed(), "rewarded");
            co_return HidePopup();
        }
    }
    Services::AnalyticsService()->TrackWheelUsedFailed(WheelController::SpinsUsed());
    SetBusy(false);
}

// The skip is taken in the frame in which the wheel starts, so that quitting in between cannot lose it.
Task<> WheelRewardsPopup::OnSkipsSpinButtonPressed()
{
    co_await FinishTakingPrize();
    if (RewardPayment::SpendSkip(WheelController::PLACEMENT))
        EventController::Invoke(EventMessage::RewardForSkips, "skips");
    HidePopup();
}

Task<> WheelRewardsPopup::FinishTakingPrize()
{
    SetBusy(true);
    // Emptied before the first wait, so the prize is delivered once even if this runs again.
    const std::optional<WheelReward> reward = std::exchange(_reward, std::nullopt);
    if (!reward)
        co_return;

    // An unknown type only changes what is reported; the delivery below works from `mOwed` and
    // goes ahead regardless.
    if (reward->Kind().empty())
        Console::Info(Format("Unknown type of wheel reward: {0} from {1}", int(reward->type), _rewardSource));
    else
        Services::AnalyticsService()->TrackWheelUsedPrize(reward->Kind(), _rewardSource, reward->count);

    co_await Deliver(mOwed, StagePosition(*mRewardRect));
    if (reward->type != WheelRewardType::LUCKY_CHARM)
        co_await Delay(LINGER_TIME);
}

}

#include "moc_WheelRewardsPopup.cpp"
