/*
 * Sells and plays the spins of one wheel. A press pays, draws the result and has the popup save it
 * at once; the Reveal coroutine then lets the wheel turn before showing it. Until then
 * mNextBooster holds the result and mBooster the old picture.
 */
#include "game/round/slots/BoosterSlotWheel.h"

#include "engine/core/Waits.h"
#include "engine/storage/Preferences.h"
#include "game/round/GameController.h"
#include "game/round/setup/PredefinedGame.h"
#include "game/round/slots/BoosterSlotsPopup.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/currency/Currency.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"

using namespace Engine;

namespace App
{

namespace
{
constexpr Seconds SPIN_TIME = 0.8s;
constexpr int TICKS_PER_SPIN = 8;
}

void BoosterSlotWheel::Init(BoosterType booster, int spins)
{
    mSpinsCount = spins;
    SetBooster(booster);
}

void BoosterSlotWheel::SetBooster(BoosterType booster)
{
    mBooster = booster;
    emit changed();
}

int BoosterSlotWheel::Price() const
{
    return SlotRules::SpinPrice(GameController::Instance()->mCardsCount, mSpinsCount);
}

QString BoosterSlotWheel::Icon() const
{
    return mBooster == BoosterType::None ? QString() : QString::fromStdString(ArtOf(mBooster));
}

void BoosterSlotWheel::OnButtonSpinPressed()
{
    if (!SlotsPopup || mSpinning || SpinsLeft() <= 0)
        return;

    // Read before mSpinsCount grows, because the price depends on that count.
    const int price = Price();
    if (!Currency::Instance()->IsEnough(price))
        return SlotsPopup->OnCoinsWidgetPressed();

    Preferences::Together([&] {
        Currency::Instance()->Remove(price, "BoosterSlotsPopup");
        mSpinning = true;
        ++mSpinsCount;
        mNextBooster = GetRandomBooster();
        // Must follow the other changes: it saves State(), which gives mNextBooster only while
        // mSpinning is set.
        SlotsPopup->OnSlotChanged();
    });
    Services::AnalyticsService()->TrackBoosterSlotSpin(mSpinsCount, price, ToString(mNextBooster));
    SlotsPopup->IncreaseBoosterRollsCounter();
    SlotsPopup->SetTutoralVisible(false);

    emit changed();
    GetScope().Run(Reveal());
}

BoosterType BoosterSlotWheel::GetRandomBooster()
{
    return SlotRules::GetRandomBooster(UserData::Instance().gamesCount < std::ssize(PredefinedGame::Games));
}

Task<> BoosterSlotWheel::Reveal()
{
    for (int tick = 0; tick < TICKS_PER_SPIN; ++tick)
        GetScope().After(SPIN_TIME * tick / TICKS_PER_SPIN, [] { AudioController::PlaySound("WheelTick"); });
    co_await Delay(SPIN_TIME);

    // Cleared before SetBooster, whose changed signal makes the bindings read both values again.
    mSpinning = false;
    SetBooster(mNextBooster);
    AudioController::PlayBoosterAdded();
    emit revealed();
}

}

#include "moc_BoosterSlotWheel.cpp"
