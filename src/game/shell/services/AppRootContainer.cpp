#include "game/shell/services/AppRootContainer.h"

#include "engine/core/Console.h"
#include "framework/bootstrap/IBootstrapAnalyticsTracker.h"
#include "framework/container/Descriptor.h"
#include "framework/container/IBaseDIService.h"
#include "framework/container/IContainerLifeCycle.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/config/ConfigImpl.h"
#include "game/shell/services/AppServiceLocator.h"

namespace App
{

using namespace Corvana::Framework;

namespace
{

/// Writes the report of the start-up to the console.
struct LoadReportLog final : Service, IBootstrapAnalyticsTracker
{
    static void Describe(Descriptor<LoadReportLog>& type) { type.Implements<IBootstrapAnalyticsTracker>(); }
    void TrackLoadProcess(const Engine::Json& values, bool) override
    {
        Engine::Console::Info(Engine::ToJsonText(values));
    }
};

}

void AppRootContainer::Register(IBaseDIService& builder)
{
    builder.Register<ConfigImpl>();
    builder.Register<AppConfig>();
    builder.Register<LoadReportLog>().AsImplementedInterfaces();
}

void AppRootContainer::Resolve()
{
    IContainer& container = DIContainer();
    container.Resolve<ConfigImpl>();

    // Installed while it is still empty, so that each service can reach those built before it.
    const auto locator = std::make_shared<AppServiceLocator>();
    Services::SetServiceLocator(locator);
    locator->Set(container.Resolve<AppConfig>().get());
    locator->Set(container.Resolve<IContainerLifeCycle>().get());
}

void AppRootContainer::OnDestroyed()
{
    Services::SetServiceLocator(nullptr);
    RootContainer::OnDestroyed();
}

}

#include "moc_AppRootContainer.cpp"
