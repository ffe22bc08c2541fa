#pragma once

#include "engine/core/Json.h"
#include "monetization/analytics/app/AppAnalyticsSdkWrapper.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Corvana::Framework
{

/// The way to the app-analytics SDK. Events are dropped while it is not available; the user id and the consent are
/// kept for it. The names of its standard events are constants of `Sdk::IAppAnalytics`. Main thread only.
class AppAnalyticsFacade
{
public:
    static IAppAnalyticsSdkWrapper& Instance();

    static void Init(std::function<void()> callback = {}) { Instance().Init(std::move(callback)); }
    static bool Available() { return Instance().Available(); }
    static void SetUserId(const std::string& userId) { Instance().SetUserId(userId); }
    static void SetConsent(bool granted) { Instance().SetConsent(granted); }

    /// Numbers stay numbers, a null is left out, and anything else goes as text.
    static void LogEvent(const std::string& name, const Engine::Json& parameters = nullptr);
    static void LogEvent(const std::string& name, const std::string& parameterName, std::int64_t value);
    static void LogEventAdImpression(const std::string& adPlatform, const std::string& adSource,
                                     const std::string& adUnitName, const std::string& adFormat,
                                     const std::string& currency, double value);
};

}
