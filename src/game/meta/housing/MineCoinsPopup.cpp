/*
 * Shows an amount of coins, lets a rewarded video double it once and pays it on closing.
 * `OnButtonClosePressed` sets `mClosing` and runs `PayAndClose`, which hands the amount to
 * `Currency` at once and hides the popup two seconds later.
 */
#include "game/meta/housing/MineCoinsPopup.h"

#include "engine/core/Waits.h"
#include "engine/scene/Geometry.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/currency/Currency.h"
#include "game/shell/currency/CurrencyWidget.h"
#include "game/shell/services/Services.h"

#include <utility>

using namespace Engine;

namespace App
{

namespace
{

constexpr Seconds CLOSING_DELAY{2};

}

void MineCoinsPopup::OnFirstRun()
{
    mCoinsWidget->SetValueInstantly(Currency::Instance()->Count());
}

void MineCoinsPopup::SetAmount(int amount)
{
    mAmount = amount;
    emit changed();
}

void MineCoinsPopup::OnDoublePressed()
{
    AdService& ads = *Services::AdService();
    if (ads.RequireRewardedVideo())
        ads.ShowRewardedVideo(GetScope().Guard([this](bool success) { OnAdResult(success); }), "Mine double reward");
}

void MineCoinsPopup::OnAdResult(bool success)
{
    // `exchange` is tested last, so a failed video leaves the doubling open. A second success is
    // ignored, so 50 becomes 100 and not 200; so is one that comes after the payment has begun.
    if (!success || mClosing || std::exchange(mDoubled, true))
        return;
    Services::AnalyticsService()->TrackMineCoinsDoubled(mAmount);
    SetAmount(2 * mAmount);
}

void MineCoinsPopup::OnButtonClosePressed()
{
    if (std::exchange(mClosing, true))
        return;
    emit changed();
    GetScope().Run(PayAndClose());
}

Task<> MineCoinsPopup::PayAndClose()
{
    mCoinsWidget->AddValue(mAmount, StagePosition(*mCoinsIcon));
    Currency::Instance()->AddGhostly(mAmount, "MineCoinsPopup");
    co_await Delay(CLOSING_DELAY);
    Currency::Instance()->UpdateUi();
    HidePopup();
}

}

#include "moc_MineCoinsPopup.cpp"
