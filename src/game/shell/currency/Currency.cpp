#include "game/shell/currency/Currency.h"

#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/events/EventController.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"
#include "monetization/analytics/app/AppAnalyticsFacade.h"

namespace App
{

using Corvana::Framework::AppAnalyticsFacade;

void Currency::Init()
{
    Set(UserData::Instance().coins.Value());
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
    _count += value;
    ApplyValue();
}

void Currency::Remove(int value, const std::string& location)
{
    Services::AnalyticsService()->TrackCurrencyDecreased(location, value);
    Set(_count - value);
    if (AppAnalyticsFacade::Available())
        AppAnalyticsFacade::LogEvent("spend_virtual_currency", location, value);
}

void Currency::UpdateUi() const
{
    EventController::Invoke(EventMessage::OnCurrencyCountChanged, _count);
}

void Currency::ApplyValue() const
{
    UserData::Instance().coins.SetValue(_count);
}

// A purchase can be credited before the menu calls `Init`, and must be added to the saved coins.
void Currency::OnCreated()
{
    sInstance = this;
    _count = UserData::Instance().coins.Value();
}

void Currency::OnDestroyed()
{
    if (sInstance == this)
        sInstance = nullptr;
}

}

#include "moc_Currency.cpp"
