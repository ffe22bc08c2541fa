/*
 * Holds the clock and price fields that the offer popups show, and passes the seconds still on the
 * clock to OnClosing when hiding starts.
 */
#include "game/meta/offers/OfferPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Waits.h"
#include "game/meta/offers/OfferState.h"
#include "game/meta/offers/SpecialOfferController.h"

using namespace Engine;

namespace App
{

void OfferPopup::OnCreated()
{
    OnHideStarted.Add(GetScope(), [this] { OnClosing(mSecondsLeft); });
}

std::string OfferPopup::DefaultPrice(double priceUsd)
{
    return Format("{0}{1}", priceUsd, SpecialOfferController::DEFAULT_CURRENCY_LABEL);
}

void OfferPopup::StartTimer(int secondsLeft)
{
    mSecondsLeft = secondsLeft;
    GetScope().Run(TimerRoutine());
}

Task<> OfferPopup::TimerRoutine()
{
    // From 2 it shows 00:00:02 and 00:00:01, and ends with mSecondsLeft at 0. From 0 it shows
    // 00:00:00 once, and the first half of the condition keeps the count from going below zero.
    do
    {
        mTimerText = QString::fromStdString(FormatTimeLeft(mSecondsLeft));
        emit timerChanged();
        co_await Delay(1s);
    } while (mSecondsLeft > 0 && --mSecondsLeft > 0);
}

void OfferPopup::SetPrices(const std::string& price, const std::optional<std::string>& oldPrice, int discount)
{
    mPriceText = QString::fromStdString(price);
    mOldPriceText = QString::fromStdString(oldPrice.value_or(""));
    mDiscount = discount;
    emit changed();
}

void OfferPopup::MarkBought()
{
    mBought = true;
    emit changed();
}

}

#include "moc_OfferPopup.cpp"
