/*
 * Registers the game's services with the container and then resolves them one by one into a new
 * `AppServiceLocator`, through which `Services` finds them. The order in `Resolve` decides what a
 * service can look up while it is built. The locator keeps plain pointers, so it is taken away
 * before the container is torn down.
 */
#include "game/shell/services/AppRootContainer.h"

#include "framework/container/Descriptor.h"
#include "framework/container/IBaseDIService.h"
#include "framework/container/IContainerLifeCycle.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/backend/Server.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/config/ConfigImpl.h"
#include "game/shell/downloads/DownloadableAssetsService.h"
#include "game/shell/purchases/IAPService.h"
#include "game/shell/services/AppServiceLocator.h"
#include "monetization/ads/consent/ConsentService.h"

namespace App
{

using namespace Corvana::Framework;

void AppRootContainer::Register(IBaseDIService& builder)
{
    builder.Register<ConfigImpl>();
    builder.Register<AppConfig>();
    builder.Register<IAPService>();
    builder.Register<AnalyticsService>().AsImplementedInterfaces();
    builder.Register<Ads::ConsentService>().AsImplementedInterfaces();
    builder.Register<AdService>();
    builder.Register<DownloadableAssetsService>();
    builder.Register<Server>();
}

void AppRootContainer::Resolve()
{
    IContainer& container = DIContainer();
    container.Resolve<ConfigImpl>();

    // Installed while it is still empty, so that each service can reach those built before it.
    const auto locator = std::make_shared<AppServiceLocator>();
    Services::SetServiceLocator(locator);
    // Analytics comes first, so that the services below can already look it up as they are built.
    // `AdService`, in turn, would still get null for `Server`.
    locator->Set(container.Resolve<AnalyticsService>().get());
    locator->Set(container.Resolve<AdService>().get());
    locator->Set(container.Resolve<AppConfig>().get());
    locator->Set(container.Resolve<IAPService>().get());
    locator->Set(container.Resolve<DownloadableAssetsService>().get());
    locator->Set(container.Resolve<Server>().get());
    locator->Set(container.Resolve<IContainerLifeCycle>().get());
}

void AppRootContainer::OnDestroyed()
{
    // Before the base call, so that a lookup during the teardown gives null and not a pointer to a
    // service that may be gone.
    Services::SetServiceLocator(nullptr);
    RootContainer::OnDestroyed();
}

}

#include "moc_AppRootContainer.cpp"
