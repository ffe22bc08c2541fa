#include "vessra/core/services/VessraServices.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "vessra/core/services/VessraServiceLocator.h"

#include <optional>

namespace Corvana::Vessra
{

namespace
{

std::optional<VessraServiceLocator>& Slot()
{
    static Engine::Immortal<std::optional<VessraServiceLocator>> locator;
    return *locator;
}

VessraServiceLocator& Locator()
{
    if (!Slot())
        throw Engine::InvalidOperationException("VessraServices is not initialized.");
    return *Slot();
}

void ReportSecondInitialization()
{
    try
    {
        Locator()
            .LogService()
            .GetLogger("VessraServices")
            ->LogError("Locator is already initialized. Call `Dispose` first if you need to reinitialize it with "
                       "another factory.");
    }
    catch (...)
    {
        // With the log itself broken there is nobody left to tell.
    }
}

}

void VessraServices::Initialize(std::shared_ptr<IVessraServiceLocatorFactory> factory)
{
    if (IsInitialized())
        ReportSecondInitialization();
    else
        Slot().emplace(std::move(factory));
}

void VessraServices::Dispose()
{
    Slot().reset();
}

bool VessraServices::IsInitialized()
{
    return Slot().has_value();
}

Framework::ISharedPrefs& VessraServices::SharedPrefs()
{
    return Locator().SharedPrefs();
}

ILogService& VessraServices::LogService()
{
    return Locator().LogService();
}

IVessraAnalyticsService& VessraServices::Analytics()
{
    return Locator().Analytics();
}

IMainThreadRunner& VessraServices::MainThreadRunner()
{
    return Locator().MainThreadRunner();
}

IApplicationInfo& VessraServices::ApplicationInfo()
{
    return Locator().ApplicationInfo();
}

IStopwatchFactory& VessraServices::FuzzyStopwatchFactory()
{
    return Locator().FuzzyStopwatchFactory();
}

Framework::IHttpClientFactory& VessraServices::HttpClientFactory()
{
    return Locator().HttpClientFactory();
}

}
