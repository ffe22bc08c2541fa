/*
 * Stands between the lands button and the rest of the game. It passes counts and animations on to
 * the button, and answers from the stored tickets and the configuration whether the lands are open
 * and which icon applies. `Init` sets up the button only if the lands are enabled; without it the
 * button stays hidden.
 */
#include "game/meta/lands/TicketsController.h"

#include "engine/scene/Published.h"
#include "engine/ui/Popups.h"
#include "game/meta/lands/MapButton.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"

using namespace Engine;

namespace App
{

namespace
{

constexpr int DEBUG_TICKETS_SHORT = 10;

Published<TicketsController> instance;

}

TicketsController* TicketsController::Instance()
{
    return instance.Get();
}

void TicketsController::OnCreated()
{
    instance.Set(this);
}

bool TicketsController::IsUseAltIcons()
{
    return AppConfig::GetSkipsEnabled();
}

QString TicketsController::TicketIcon()
{
    return IsUseAltIcons() ? "items/gem" : "items/ticket";
}

bool TicketsController::AreLandsOpen()
{
    // Reaching the total exactly is enough.
    return UserData::Instance().landsTicketsCount >= AppConfig::GetLandsTicketsTotal();
}

void TicketsController::Init()
{
    if (AppConfig::GetLandsEnabled())
        mMapButton->Init([this] { OnMapButtonClick(); });
}

void TicketsController::ResetButtonTickets()
{
    mMapButton->ResetButtonTickets();
}

bool TicketsController::IsBlockingMenu() const
{
    return mMapButton->IsBlockingMenu();
}

void TicketsController::ShowTicketIncomeAnim(int count)
{
    // A button that was never set up is hidden and has no callback, which the end of an unlock
    // would call.
    if (mMapButton->isVisible())
        mMapButton->ShowIncomeAnim(count);
}

bool TicketsController::IsCountingTickets() const
{
    return mMapButton->IsCountingIncome();
}

void TicketsController::SetTicketsValue(int value)
{
    mMapButton->SetTicketsValue(value);
}

void TicketsController::OnMapButtonClick()
{
    // The choice of maps opens only if `LevelUp` returns false.
    if (!MainMenuController::Instance()->LevelUp())
        Popups::Show(Popups::Create(mChooseMapPopup));
}

void TicketsController::DebugGetTickets()
{
    // With a total of 50 this stores 40, which leaves the last tickets to be won.
    const int count = AppConfig::GetLandsTicketsTotal() - DEBUG_TICKETS_SHORT;
    UserData::Instance().landsTicketsCount.SetValue(count);
    SetTicketsValue(count);
}

}

#include "moc_TicketsController.cpp"
