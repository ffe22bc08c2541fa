/*
 * Forwards static lookups to one shared locator. Nothing is cached: `Find` asks the current
 * locator at each call, so a replaced or removed locator shows at the next lookup. Null means
 * either that no locator is installed or that its slot is still unset.
 */
#include "game/shell/services/Services.h"

#include "engine/core/Immortal.h"
#include "game/shell/services/AppServiceLocator.h"

namespace App
{

namespace
{

std::shared_ptr<const IAppServiceLocator>& Locator()
{
    static Engine::Immortal<std::shared_ptr<const IAppServiceLocator>> locator;
    return *locator;
}

// Takes a pointer to an interface method, so that the null check on the locator stands in one
// place.
template <typename T>
T* Find(T* (IAppServiceLocator::*service)() const)
{
    return Locator() ? (*Locator().*service)() : nullptr;
}

}

AnalyticsService* Services::AnalyticsService()
{
    return Find(&IAppServiceLocator::AnalyticsService);
}

AdService* Services::AdService()
{
    return Find(&IAppServiceLocator::AdService);
}

Server* Services::Server()
{
    return Find(&IAppServiceLocator::Server);
}

IAPService* Services::IAPService()
{
    return Find(&IAppServiceLocator::IAPService);
}

DownloadableAssetsService* Services::DownloadableAssetsService()
{
    return Find(&IAppServiceLocator::DownloadableAssetsService);
}

Corvana::Framework::IContainerLifeCycle* Services::ContainerLifeCycle()
{
    return Find(&IAppServiceLocator::ContainerLifeCycle);
}

void Services::SetServiceLocator(std::shared_ptr<const IAppServiceLocator> locator)
{
    Locator() = std::move(locator);
}

}
