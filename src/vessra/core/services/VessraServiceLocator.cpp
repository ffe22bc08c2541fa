#include "vessra/core/services/VessraServiceLocator.h"

#include <functional>

namespace Corvana::Vessra
{

using Factory = IVessraServiceLocatorFactory;

VessraServiceLocator::VessraServiceLocator(std::shared_ptr<Factory> factory)
    : _factory(std::move(factory)), _mainThreadRunner(_factory->CreateMainThreadRunner()),
      _applicationInfo(_factory->CreateApplicationInfo())
{
}

template <typename T>
T& VessraServiceLocator::Lazy(std::shared_ptr<T>& service, std::shared_ptr<T> (Factory::*create)())
{
    const std::scoped_lock lock(_creationLock);
    if (!service)
        service = std::invoke(create, _factory);
    return *service;
}

Framework::ISharedPrefs& VessraServiceLocator::SharedPrefs()
{
    return Lazy(_sharedPrefs, &Factory::CreateSharedPrefs);
}

ILogService& VessraServiceLocator::LogService()
{
    return Lazy(_logService, &Factory::CreateLogService);
}

IVessraAnalyticsService& VessraServiceLocator::Analytics()
{
    return Lazy(_analyticsService, &Factory::CreateAnalyticsService);
}

IStopwatchFactory& VessraServiceLocator::FuzzyStopwatchFactory()
{
    return Lazy(_fuzzyStopwatchFactory, &Factory::CreateFuzzyStopwatchFactory);
}

Framework::IHttpClientFactory& VessraServiceLocator::HttpClientFactory()
{
    return Lazy(_httpClientFactory, &Factory::CreateHttpClientFactory);
}

}
