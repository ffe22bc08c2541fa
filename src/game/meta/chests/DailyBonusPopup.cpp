/*
 * Runs the daily chest popup, from restoring chests opened earlier to paying out new ones. A press
 * is routed by the chest's price, and the free, skip and video paths all end in OpenChest. That
 * records the progress and the promised prize first, then starts a coroutine that shows and
 * delivers it. Refresh sets the prices again after each opening or failed attempt, and the close
 * button waits for all deliveries.
 */
#include "game/meta/chests/DailyBonusPopup.h"

#include "engine/core/Waits.h"
#include "engine/storage/Preferences.h"
#include "game/meta/chests/DailyBonusController.h"
#include "game/meta/chests/LockedChest.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"

using namespace Engine;

namespace App
{

namespace
{

using Daily = DailyBonusController;

constexpr const char* PLACEMENT = "Daily reward";
constexpr Seconds OPENING_TIME = 0.5s;
constexpr Seconds LINGER_TIME = 0.5s;

}

void DailyBonusPopup::OnFirstRun()
{
    UserData::Instance().Refresh(false);
    ShowBalances(true);
    // A nonzero count means the popup was reopened after an earlier opening, so the button offers
    // to continue; a watched video later turns it back to "BTN_TAKE".
    mCloseButtonTerm = Daily::DailyBonusRecievedCount() != 0 ? "BTN_CONTINUE" : "BTN_TAKE";

    const auto opened = Daily::GetChestState();
    for (qsizetype index = 0; index < mChests.size(); ++index)
    {
        // The checked at() throws if the view holds more chests than the three saved flags.
        if (opened.at(index))
            mChests[index]->ShowOpened();
    }
    Refresh();
}

int DailyBonusPopup::ChestsLeft()
{
    return Daily::ChestsLeft();
}

bool DailyBonusPopup::CanClose() const
{
    // At least the free chest must be opened, and no prize or video may still be under way.
    return Daily::DailyBonusRecievedCount() > 0 && mPendingPrizes == 0 && !mWaitingForVideo;
}

void DailyBonusPopup::Refresh()
{
    // The price depends on the saved count, not on the chest: at 0 all three are free, and from 1
    // on each costs a skip or a video.
    const RewardPrice price = Daily::DailyBonusRecievedCount() > 0 ? RewardPayment::SkipOrAd() : RewardPrice::Free;
    for (LockedChest* chest : std::as_const(mChests))
        chest->SetupOpenButton(price, UserData::Instance().skips);
    emit changed();
}

void DailyBonusPopup::OnChestPressed(int index)
{
    // One video at a time: while it is awaited, presses on the other chests are dropped too.
    if (mHiding || mWaitingForVideo || Daily::GetChestState().at(index))
        return;

    switch (mChests[index]->Price())
    {
    case RewardPrice::Free: return OpenChest(index, RewardPrice::Free);
    case RewardPrice::Skip: return OnChestForSkipsPressed(index);
    case RewardPrice::Ad: return OnChestForAdsPressed(index);
    }
}

void DailyBonusPopup::OnChestForAdsPressed(int index)
{
    // Set before the request, so that the result handler, whenever it is called, finds the flag
    // raised and can lower it.
    mWaitingForVideo = true;
    emit changed();
    const auto onResult = GetScope().Guard([this, index](bool success) { OnRewardedAdResult(index, success); });
    if (!Services::AdService()->ShowRewardedVideo(onResult, PLACEMENT))
        Services::AnalyticsService()->TrackDailyBonusChestFailed(mOpenedChestsCount + 1);
}

void DailyBonusPopup::OnRewardedAdResult(int index, bool success)
{
    mWaitingForVideo = false;
    if (!success)
        return Refresh();
    mCloseButtonTerm = "BTN_TAKE";
    OpenChest(index, RewardPrice::Ad);
}

void DailyBonusPopup::OnChestForSkipsPressed(int index)
{
    // When no skip could be spent the chest stays closed, and the buttons are set up again with
    // the current price and skips.
    if (RewardPayment::SpendSkip(PLACEMENT))
        OpenChest(index, RewardPrice::Skip);
    else
        Refresh();
}

void DailyBonusPopup::OpenChest(int index, RewardPrice price)
{
    Services::AnalyticsService()->TrackDailyBonusChest(++mOpenedChestsCount, RewardPayment::Source(price));
    const ChestPrize prize = ChestPrizes::DrawDaily(price == RewardPrice::Ad, AppConfig::GetLuckyCharmEnabled());

    OwedPrize owed;
    // The clock, counter, chest flag and owed prize belong to one opening, so they are written as
    // a group. Only the free chest restarts the 24 hours; with the second chest the count goes
    // from 1 to 2 and the clock is left alone.
    Preferences::Together([&] {
        if (price == RewardPrice::Free)
            Daily::SaveDailyBonusReceivedTime();
        Daily::SetDailyBonusRecievedCount(Daily::DailyBonusRecievedCount() + 1);
        Daily::SetChestState(index);
        owed = OwedPrize::Promise(prize.ToPrize(), "DailyBonusPopup");
    });

    mChests[index]->FillChestPrize(prize);
    GetScope().Run(DelayedGeneratePrize(mChests[index], prize, owed));
    Refresh();
}

Task<> DailyBonusPopup::DelayedGeneratePrize(const LockedChest* chest, ChestPrize prize, OwedPrize owed)
{
    ++mPendingPrizes;
    co_await Delay(OPENING_TIME);
    if (!prize.IsItem())
        Services::AnalyticsService()->TrackDailyBonusChestPrize(prize.Kind(), prize.Amount());
    co_await Deliver(owed, chest->PrizePosition());
    co_await DelayReal(LINGER_TIME);
    // The close button depends on this counter, so the change must be announced after it drops.
    --mPendingPrizes;
    emit changed();
}

void DailyBonusPopup::OnButtonClosePressed()
{
    // The exchange lets only the first valid press through; a second one finds mHiding already
    // true.
    if (CanClose() && !std::exchange(mHiding, true))
        HidePopup();
}

void DailyBonusPopup::HidePopup()
{
    Hide();
    MainMenuController::Instance()->Show();
}

}

#include "moc_DailyBonusPopup.cpp"
