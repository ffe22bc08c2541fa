/*
 * Makes the standard implementation of each service the backend client asks for. Every call builds
 * a new object except CreateSharedPrefs, which points at the process-wide store. A subclass can
 * replace single services and keep the rest.
 */
#include "vessra/core/services/DefaultVessraServicesFactory.h"

#include "framework/util/SharedPrefs.h"
#include "framework/util/http/SystemHttpClient.h"
#include "vessra/core/services/ConsoleLogService.h"
#include "vessra/core/services/DefaultApplicationInfo.h"
#include "vessra/core/services/FuzzyStopwatch.h"
#include "vessra/core/services/MainThreadRunner.h"
#include "vessra/core/services/VessraAnalyticsService.h"

namespace Corvana::Vessra
{

std::shared_ptr<Framework::ISharedPrefs> DefaultVessraServicesFactory::CreateSharedPrefs()
{
    // The store belongs to the process, so this pointer owns nothing.
    return {std::shared_ptr<void>(), &Framework::SharedPrefs::Instance()};
}

std::shared_ptr<ILogService> DefaultVessraServicesFactory::CreateLogService()
{
    return std::make_shared<ConsoleLogService>();
}

std::shared_ptr<IVessraAnalyticsService> DefaultVessraServicesFactory::CreateAnalyticsService()
{
    // The tracker is null here, so the analytics service must accept having none.
    return std::make_shared<VessraAnalyticsService>(DebugErrorsTracker());
}

std::shared_ptr<IMainThreadRunner> DefaultVessraServicesFactory::CreateMainThreadRunner()
{
    // The runner notes at construction whether it is on the main thread. Made on a worker, it
    // would run actions on the calling thread instead of handing them over, so call this on the
    // main thread.
    return std::make_shared<MainThreadRunner>();
}

std::shared_ptr<IApplicationInfo> DefaultVessraServicesFactory::CreateApplicationInfo()
{
    return std::make_shared<DefaultApplicationInfo>();
}

std::shared_ptr<IStopwatchFactory> DefaultVessraServicesFactory::CreateFuzzyStopwatchFactory()
{
    return std::make_shared<FuzzyStopwatchFactory>();
}

std::shared_ptr<Framework::IHttpClientFactory> DefaultVessraServicesFactory::CreateHttpClientFactory()
{
    return std::make_shared<Framework::DefaultHttpClientFactory>();
}

}
