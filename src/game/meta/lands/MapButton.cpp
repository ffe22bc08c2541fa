/*
 * Counts tickets into the button and unlocks it when they reach the total. `ShowIncomeAnim` sets
 * the display back by the income and runs `IncomeRoutine`, which flies the tickets in, settles on
 * the stored count and, if this income unlocks the lands, plays the unlock and calls the callback.
 * All of it runs in `mIncomeAnimRoutine`, so clearing that scope stops it; `StopIncome` also lifts
 * the menu block that a stopped unlock would leave behind.
 */
#include "game/meta/lands/MapButton.h"

#include "engine/core/Waits.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Tween.h"
#include "game/meta/lands/TicketsController.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"

#include <algorithm>
#include <utility>

using namespace Engine;

namespace App
{

namespace
{

/// The last of them brings all that are left.
constexpr int FLYING_TICKETS = 5;

constexpr float LEAD_IN_SECONDS = 0.5f;
constexpr float FLIGHT_SECONDS = 1.1f;
constexpr float SECONDS_APART = 0.15f;
constexpr float UNLOCK_SECONDS = 0.8f;

bool IsUnlockEffectDue()
{
    return Preferences::GetInt(PreferenceKeys::LANDS_BUTTON_FX_DONE) != 1;
}

}

MapButton::MapButton(QQuickItem* parent) : Component(parent)
{
    setVisible(false);
}

void MapButton::Init(std::function<void()> callback)
{
    mCallback = std::move(callback);
    mTicketIcon = TicketsController::TicketIcon();
    ResetButtonTickets();
    setVisible(true);
}

bool MapButton::IsDimmed() const
{
    return mCallback && !mOpen && AppConfig::GetSwitchButtonEnabled();
}

void MapButton::SetTicketsValue(int value)
{
    // A running animation ends on the stored count by itself.
    if (mIncomeAnimRoutine.HasTasks())
        return;
    mTempTicketsCount = value;
    mOpen = value >= AppConfig::GetLandsTicketsTotal();
    emit changed();
}

void MapButton::ResetButtonTickets()
{
    // Has to come first, since `SetTicketsValue` returns early while an animation is running.
    StopIncome();
    SetTicketsValue(UserData::Instance().landsTicketsCount);
}

void MapButton::ShowIncomeAnim(int count)
{
    StopIncome();
    // The stored count already includes the income: with 30 stored and 4 new, the display starts
    // at 26.
    SetTicketsValue(UserData::Instance().landsTicketsCount - count);
    if (!mOpen)
        mIncomeAnimRoutine.Run(IncomeRoutine(count));
}

void MapButton::StopIncome()
{
    mIncomeAnimRoutine.Clear();
    mIncome = 0;
    SetMenuBlocked(false);
}

Task<> MapButton::IncomeRoutine(int count)
{
    const int total = AppConfig::GetLandsTicketsTotal();
    // Only the tickets still needed fly: with a total of 50, 48 on display and 5 new, the income
    // is 2.
    const int income = std::min(total - mTempTicketsCount, count);
    const bool unlocks = mTempTicketsCount + income >= total && IsUnlockEffectDue();
    // Blocks the menu before the first delay, so that it stays blocked until the unlock has
    // played.
    SetMenuBlocked(unlocks);
    co_await Delay(Seconds(LEAD_IN_SECONDS));

    mIncome = income;
    co_await FlyTickets();

    mIncome = 0;
    // The stored count may be above what the flights brought, as their number was capped.
    mTempTicketsCount = UserData::Instance().landsTicketsCount;
    mOpen = TicketsController::AreLandsOpen();
    emit changed();
    if (unlocks)
        co_await UnlockAnimRoutine();
}

Task<> MapButton::FlyTickets()
{
    const int flying = std::clamp(mIncome, 0, FLYING_TICKETS);
    mFlights.fill(0, flying);
    emit flown();
    emit changed();

    TweenHandle flight;
    for (int ticket = 0; ticket < flying; ++ticket)
    {
        const auto move = [this, ticket](float progress) {
            mFlights[ticket] = progress;
            emit flown();
        };
        // With an income of 8, five tickets fly: the first four bring 1 each and the last brings 8
        // - 4 = 4.
        const int tickets = ticket == flying - 1 ? mIncome - ticket : 1;
        // The flights are equally long and start 0.15 seconds apart, so the handle kept from the
        // last pass ends last. Of five, the last starts at 0.6 seconds and lands at 1.7.
        flight = Tween::Wait(SECONDS_APART * ticket)
                     .Then(Tween::Value(0, 1, FLIGHT_SECONDS, move).Eased(Ease::Linear))
                     .OnComplete([this, tickets] { OnTicketArrived(tickets); })
                     .Play(mIncomeAnimRoutine);
    }
    co_await flight.Finished();
}

void MapButton::OnTicketArrived(int tickets)
{
    mTempTicketsCount += tickets;
    emit changed();
    emit ticketArrived();
    AudioController::PlaySound("Collect");
}

Task<> MapButton::UnlockAnimRoutine()
{
    PlayerPrefsHelper::SetInt(PreferenceKeys::LANDS_BUTTON_FX_DONE, 1);
    emit unlocked();
    AudioController::PlaySound("Reveal");
    co_await Delay(Seconds(UNLOCK_SECONDS));

    // Freed first, so the callback finds the menu interactive again.
    SetMenuBlocked(false);
    mCallback();
}

void MapButton::SetMenuBlocked(bool blocked)
{
    // Only a change reaches the menu, so `StopIncome` does not enable a menu that this button had
    // not blocked.
    if (std::exchange(mMenuBlocked, blocked) != blocked)
        MainMenuController::Instance()->SetInteractable(!blocked);
}

}

#include "moc_MapButton.cpp"
