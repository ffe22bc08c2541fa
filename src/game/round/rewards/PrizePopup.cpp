/*
 * Shows the balances and flies prizes into the counters. The flight changes only the display; the
 * balance itself changes in `Pay`, after the wait.
 */
#include "game/round/rewards/PrizePopup.h"

#include "engine/core/Waits.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/currency/Currency.h"
#include "game/shell/currency/CurrencyWidget.h"
#include "game/shell/player/UserData.h"

using namespace Engine;

namespace App
{

namespace
{
constexpr Seconds FLIGHT_TIME = 1s;
}

void PrizePopup::ShowBalances(bool instantly)
{
    mCoinsWidget->SetValue(Currency::Instance()->Count(), instantly);
    mBingoPointsWidget->SetValue(UserData::Instance().GetBingoPoints(), instantly);
}

// Takes the prize by value so that the coroutine owns it across the wait, and `value` refers to
// that copy. Until `Pay` runs, the debt stays in the preferences.
Task<> PrizePopup::Deliver(OwedPrize prize, QPointF from)
{
    const Prize& value = prize.Value();
    if (value.Coins > 0)
        mCoinsWidget->AddValue(value.Coins, from);
    if (value.BingoPoints > 0)
        mBingoPointsWidget->AddValue(value.BingoPoints, from);

    if (value.Coins > 0 || value.BingoPoints > 0)
        co_await Delay(FLIGHT_TIME);
    else
        AudioController::PlaySound("Collect");
    prize.Pay();
}

}

#include "moc_PrizePopup.cpp"
