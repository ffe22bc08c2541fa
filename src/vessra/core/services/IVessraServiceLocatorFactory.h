/*
 * Lists the services the backend client needs from its surroundings, each created by its own pure
 * virtual operation and shared by pointer. DefaultVessraServicesFactory implements them all.
 */
#pragma once

#include "framework/util/ISharedPrefs.h"
#include "framework/util/http/IHttpClient.h"
#include "vessra/core/services/IApplicationInfo.h"
#include "vessra/core/services/ILogService.h"
#include "vessra/core/services/IMainThreadRunner.h"
#include "vessra/core/services/IStopwatch.h"
#include "vessra/core/services/IVessraAnalyticsService.h"

#include <memory>

namespace Corvana::Vessra
{

/// Decides what the backend client runs on. Each operation is called at most once.
class IVessraServiceLocatorFactory
{
public:
    virtual ~IVessraServiceLocatorFactory() = default;

    // The pointer may own nothing, as with the default factory, so holding it need not keep the
    // store alive.
    virtual std::shared_ptr<Framework::ISharedPrefs> CreateSharedPrefs() = 0;
    virtual std::shared_ptr<ILogService> CreateLogService() = 0;
    virtual std::shared_ptr<IVessraAnalyticsService> CreateAnalyticsService() = 0;
    virtual std::shared_ptr<IMainThreadRunner> CreateMainThreadRunner() = 0;
    virtual std::shared_ptr<IApplicationInfo> CreateApplicationInfo() = 0;
    // Returns a factory, not a stopwatch: one call here still allows any number of stopwatches.
    virtual std::shared_ptr<IStopwatchFactory> CreateFuzzyStopwatchFactory() = 0;
    virtual std::shared_ptr<Framework::IHttpClientFactory> CreateHttpClientFactory() = 0;
};

}
