#pragma once

#include "vessra/core/services/IVessraErrorsTracker.h"
#include "vessra/core/services/IVessraServiceLocatorFactory.h"

namespace Corvana::Vessra
{

/// The services of the real game, over the engine. A test overrides the ones it wants to watch.
class DefaultVessraServicesFactory : public IVessraServiceLocatorFactory
{
public:
    /// The game has none.
    static IVessraErrorsTracker* DebugErrorsTracker() { return nullptr; }

    std::shared_ptr<Framework::ISharedPrefs> CreateSharedPrefs() override;
    std::shared_ptr<ILogService> CreateLogService() override;
    std::shared_ptr<IVessraAnalyticsService> CreateAnalyticsService() override;
    std::shared_ptr<IMainThreadRunner> CreateMainThreadRunner() override;
    std::shared_ptr<IApplicationInfo> CreateApplicationInfo() override;
    std::shared_ptr<IStopwatchFactory> CreateFuzzyStopwatchFactory() override;
    std::shared_ptr<Framework::IHttpClientFactory> CreateHttpClientFactory() override;
};

}
