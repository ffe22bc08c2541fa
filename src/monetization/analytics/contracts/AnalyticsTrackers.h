#pragma once

#include "engine/core/Json.h"
#include "engine/core/OrderedMap.h"
#include "framework/config/IAttributionReceiver.h"
#include "sdk/UserPropertyValue.h"

#include <exception>
#include <optional>
#include <string>

// The general capabilities. A module implements `IAnalyticsTrackerModule` and, beside it, those whose calls it wants.
// Event properties are a JSON object, or null when there are none.
namespace Corvana::Framework
{

using Sdk::UserPropertyValue;

/// Test name to value.
using TestValues = Engine::OrderedMap<std::string, std::string>;

class IAnalyticsTrackerModule
{
public:
    virtual ~IAnalyticsTrackerModule() = default;
};

class IEventAnalyticsTracker
{
public:
    virtual ~IEventAnalyticsTracker() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual void TrackEvent(const std::string& type, const Engine::Json& properties) = 0;
};

class IErrorAnalyticsTracker
{
public:
    virtual ~IErrorAnalyticsTracker() = default;

    virtual void TrackError(const std::string& condition, const std::optional<std::string>& stackTrace) = 0;
    virtual void TrackError(const std::exception_ptr& exception, const std::string& condition) = 0;
};

class ISetUserPropertyAnalyticsTracker
{
public:
    virtual ~ISetUserPropertyAnalyticsTracker() = default;

    virtual void SetUserProperty(const std::string& name, const UserPropertyValue& value) = 0;
};

/// Marks a module that also takes the user properties which the hub derives from ad calls.
class IUserPropertiesAnalyticsTracker : public ISetUserPropertyAnalyticsTracker
{
};

class IUserIdAnalyticsTracker
{
public:
    virtual ~IUserIdAnalyticsTracker() = default;

    virtual void SetUserId(const std::string& id) = 0;
};

class IABTestsAnalyticsTracker
{
public:
    virtual ~IABTestsAnalyticsTracker() = default;

    /// Only the values that changed since the last report.
    virtual void TrackABTests(const TestValues& tests) = 0;
};

class ITestsActivationAnalyticsTracker
{
public:
    virtual ~ITestsActivationAnalyticsTracker() = default;

    virtual void TrackTestsActivationEvent(const Engine::Json& properties) = 0;
};

class IAttributionAnalyticsTracker : public IAttributionReceiver
{
public:
    virtual void SetAttributionPropertyPrefix(const std::string& prefix) = 0;
    virtual void SetDeeplink(const std::string& link) = 0;
};

class IAttributionAnalyticsSource
{
public:
    virtual ~IAttributionAnalyticsSource() = default;

    /// The receiver must outlive the source.
    virtual void RegisterAttributionTracker(IAttributionReceiver& receiver) = 0;
};

}
