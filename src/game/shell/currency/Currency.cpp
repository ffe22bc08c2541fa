#include "game/shell/currency/Currency.h"

#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"
#include "monetization/analytics/app/AppAnalyticsFacade.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace App
{

using Corvana::Framework::AppAnalyticsFacade;

namespace
{

// As the player's data stops a sum at the ends of an int's range.
int Saturated(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}

int Currency::Count() const
{
    return mAnnouncing ? _count : UserData::Instance().coins;
}

void Currency::Init()
{
    Set(Count());
    UpdateUi();
}

// Each change is announced before it is written, so a handler still finds the old balance in the player's data. The
// write is committed with the rest of the frame.
void Currency::Set(int value)
{
    _count = value;
    Announce();
    ApplyValue();
}

void Currency::Add(int value, const std::string& location)
{
    Services::AnalyticsService()->TrackCurrencyIncreased(location, value);
    _count = Saturated(std::int64_t{Count()} + value);
    Announce();
    ApplyValue();
}

void Currency::AddGhostly(int value, const std::string& location)
{
    Services::AnalyticsService()->TrackCurrencyIncreased(location, value);
    _count = Saturated(std::int64_t{Count()} + value);
    ApplyValue();
}

void Currency::Remove(int value, const std::string& location)
{
    Services::AnalyticsService()->TrackCurrencyDecreased(location, value);
    _count = Count() - value;
    Announce();
    if (AppAnalyticsFacade::Available())
        AppAnalyticsFacade::LogEvent("spend_virtual_currency", location, value);
    ApplyValue();
}

void Currency::UpdateUi() const
{
    EventController::Invoke(EventMessage::OnCurrencyCountChanged, Count());
}

// While the new balance is not yet written, it is what a handler finds in `Count`, and what a change that it makes
// starts from.
void Currency::Announce()
{
    const bool announcing = std::exchange(mAnnouncing, true);
    EventController::Invoke(EventMessage::OnCurrencyCountChanged, _count);
    mAnnouncing = announcing;
}

void Currency::ApplyValue() const
{
    UserData::Instance().coins.SetValue(_count);
}

void Currency::OnCreated()
{
    sInstance = this;
    _count = Count();
}

void Currency::OnFrame()
{
    if (_count != Count())
        Set(Count());
}

void Currency::OnDestroyed()
{
    if (sInstance == this)
        sInstance = nullptr;
}

}

#include "moc_Currency.cpp"
