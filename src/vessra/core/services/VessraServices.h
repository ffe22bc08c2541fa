#pragma once

#include "vessra/core/services/IVessraServiceLocatorFactory.h"

#include <memory>

namespace Corvana::Vessra
{

/// The backend client's way to its environment. It is installed once, on the main thread, before anything else of the
/// client is built, and stays for the life of the process. Any thread may then ask for a service.
class VessraServices
{
public:
    /// A second call logs an error and changes nothing.
    static void Initialize(std::shared_ptr<IVessraServiceLocatorFactory> factory);
    static bool IsInitialized();
    /// Uninstalls the locator with its services, so that `Initialize` may install another. Main thread, while nothing
    /// of the client uses them. For cases that share a process but each install their own; the game keeps its locator
    /// for the process, and a run started anew in it reuses it.
    static void Dispose();

    /// These throw `InvalidOperationException` before `Initialize`.
    static Framework::ISharedPrefs& SharedPrefs();
    static ILogService& LogService();
    static IVessraAnalyticsService& Analytics();
    static IMainThreadRunner& MainThreadRunner();
    static IApplicationInfo& ApplicationInfo();
    static IStopwatchFactory& FuzzyStopwatchFactory();
    static Framework::IHttpClientFactory& HttpClientFactory();
};

}
