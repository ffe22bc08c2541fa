/*
 * Runs the opening of the tracking gate as a coroutine in the component's scope and then removes
 * the popup.
 */
#include "monetization/platform/scene/ATTInitializer.h"

#include "engine/core/Console.h"
#include "monetization/platform/scene/ATTPopupService.h"

#include <utility>

namespace Corvana::Framework
{

void ATTInitializer::OnCreated()
{
    Engine::Console::Info("[ATTInitializer] OnCreated");
    GetScope().Run(RequestStatus());
}

Engine::Task<> ATTInitializer::RequestStatus()
{
    // `Open` takes both services by reference, so they live in this coroutine until it has
    // finished.
    ATT::SocialAttStatusService socialAttStatusService;
    // The popup service takes the pointer over, leaving the member null before the popup is
    // destroyed.
    ATT::ATTPopupService popupService(std::exchange(_popup, nullptr));
    ATT::DefaultATTService service;
    co_await ATT::ATTGate::Open(service, socialAttStatusService);
    popupService.Dispose();
}

}

#include "moc_ATTInitializer.cpp"
