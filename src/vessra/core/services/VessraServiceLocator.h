#pragma once

#include "vessra/core/services/IVessraServiceLocatorFactory.h"

#include <memory>
#include <mutex>

namespace Corvana::Vessra
{

/// Owns one of each service. The main-thread runner and the application information are made at once, on the calling
/// thread; the others when they are first asked for, on any thread.
class VessraServiceLocator
{
public:
    explicit VessraServiceLocator(std::shared_ptr<IVessraServiceLocatorFactory> factory);

    Framework::ISharedPrefs& SharedPrefs();
    ILogService& LogService();
    IVessraAnalyticsService& Analytics();
    IMainThreadRunner& MainThreadRunner() { return *_mainThreadRunner; }
    IApplicationInfo& ApplicationInfo() { return *_applicationInfo; }
    IStopwatchFactory& FuzzyStopwatchFactory();
    Framework::IHttpClientFactory& HttpClientFactory();

private:
    template <typename T>
    T& Lazy(std::shared_ptr<T>& service, std::shared_ptr<T> (IVessraServiceLocatorFactory::*create)());

    std::shared_ptr<IVessraServiceLocatorFactory> _factory;
    std::shared_ptr<IMainThreadRunner> _mainThreadRunner;
    std::shared_ptr<IApplicationInfo> _applicationInfo;

    /// Recursive, since a service may ask for another while it is being made.
    std::recursive_mutex _creationLock;
    std::shared_ptr<Framework::ISharedPrefs> _sharedPrefs;
    std::shared_ptr<ILogService> _logService;
    std::shared_ptr<IVessraAnalyticsService> _analyticsService;
    std::shared_ptr<IStopwatchFactory> _fuzzyStopwatchFactory;
    std::shared_ptr<Framework::IHttpClientFactory> _httpClientFactory;
};

}
