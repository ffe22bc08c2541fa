#include "game/shell/currency/Currency.h"

#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"
#include "monetization/analytics/app/AppAnalyticsFacade.h"

namespace App
{

using Corvana::Framework::AppAnalyticsFacade;

int Currency::Count() const
{
    return UserData::Instance().coins;
}

void Currency::Init()
{
    Set(Count());
    UpdateUi();
}

void Currency::Set(int value)
{
    _count = value;
    ApplyValue();
    UpdateUi();
}

void Currency::Add(int value, const std::string& location)
{
    AddGhostly(value, location);
    UpdateUi();
}

void Currency::AddGhostly(int value, const std::string& location)
{
    Services::AnalyticsService()->TrackCurrencyIncreased(location, value);
    UserData::Instance().coins.Increase(value);
    _count = Count();
}

void Currency::Remove(int value, const std::string& location)
{
    Services::AnalyticsService()->TrackCurrencyDecreased(location, value);
    Set(Count() - value);
    if (AppAnalyticsFacade::Available())
        AppAnalyticsFacade::LogEvent("spend_virtual_currency", location, value);
}

void Currency::UpdateUi() const
{
    EventController::Invoke(EventMessage::OnCurrencyCountChanged, Count());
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
