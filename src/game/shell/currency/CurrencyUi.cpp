/*
 * Feeds a widget from two sources: the current balance when enabled, shown at once, and then each
 * announced change, which the widget counts to.
 */
#include "game/shell/currency/CurrencyUi.h"

#include "engine/core/Waits.h"
#include "game/shell/currency/Currency.h"
#include "game/shell/events/EventController.h"

namespace App
{

void CurrencyUi::OnEnabled()
{
    GetScope().Run(Init());
    EventController::AddListener(EventMessage::OnCurrencyCountChanged, this, &CurrencyUi::OnCurrencyCountChanged);
}

void CurrencyUi::OnDisabled()
{
    EventController::RemoveListener(EventMessage::OnCurrencyCountChanged, this, &CurrencyUi::OnCurrencyCountChanged);
}

Engine::Task<> CurrencyUi::Init()
{
    // The balance component may not exist yet, so this looks again every 100 ms.
    while (!Currency::Instance())
        co_await Engine::Delay(std::chrono::milliseconds(100));
    mWidget->SetValueInstantly(Currency::Instance()->Count());
}

void CurrencyUi::OnCurrencyCountChanged(int value)
{
    mWidget->SetValue(value, false);
}

}

#include "moc_CurrencyUi.cpp"
