#pragma once

#include "engine/core/Event.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Sdk
{

struct AppAnalyticsParameter
{
    std::string Name;
    std::variant<std::int64_t, double, std::string> Value;
};

struct AppAnalyticsConsent
{
    bool AnalyticsStorage = false;
    bool AdStorage = false;
    bool AdUserData = false;
    bool AdPersonalization = false;
};

enum class DependencyStatus
{
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing
};

std::string ToString(DependencyStatus status);

struct RemoteConfigUpdate
{
    std::vector<std::string> UpdatedKeys;
    std::optional<std::string> Error;
};

/// The platform's app analytics, which comes with a remote configuration of its own. Nothing but
/// `CheckAndFixDependencies` may be called before that has answered `Available`.
class IAppAnalytics
{
public:
    static constexpr const char* NAME = "app analytics";

    // The events and parameters that the service knows by itself.
    static constexpr const char* EVENT_TUTORIAL_BEGIN = "tutorial_begin";
    static constexpr const char* EVENT_TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr const char* EVENT_AD_IMPRESSION = "ad_impression";
    static constexpr const char* PARAMETER_AD_PLATFORM = "ad_platform";
    static constexpr const char* PARAMETER_AD_SOURCE = "ad_source";
    static constexpr const char* PARAMETER_AD_UNIT_NAME = "ad_unit_name";
    static constexpr const char* PARAMETER_AD_FORMAT = "ad_format";
    static constexpr const char* PARAMETER_CURRENCY = "currency";
    static constexpr const char* PARAMETER_VALUE = "value";

    virtual ~IAppAnalytics() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;

    /// Brings up the SDK's default application instance, which everything below belongs to.
    virtual void OpenDefaultApp() = 0;

    virtual void LogEvent(const std::string& name, const std::vector<AppAnalyticsParameter>& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetConsent(const AppAnalyticsConsent& consent) = 0;

    virtual void FetchRemoteConfig(std::chrono::seconds maxCacheAge, std::function<void(bool succeeded)> answer) = 0;
    virtual void ActivateRemoteConfig() = 0;

    Engine::Event<const RemoteConfigUpdate&> OnRemoteConfigUpdated;
};

}
