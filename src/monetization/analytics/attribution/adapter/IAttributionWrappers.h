/*
 * Defines the interfaces through which the tracker fills in and reads the SDK's objects without
 * including an SDK header. Outgoing objects are made by the factory, filled through their setters
 * and then passed to the adapter. Records and results come in the other way, as arguments of
 * callbacks, and are meant to be read during the call.
 */
#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <optional>
#include <string>

// The attribution SDK's objects as the tracker sees them, whichever version of the SDK is behind them.
namespace Corvana::Framework
{

// The numbers count up from 1 and reach the SDK as plain integers, so inserting or reordering an
// entry changes the level that is set. With `Verbose` at 1, `Error` is 5 and `Suppress` is 7.
enum class AttributionSdkLogLevel
{
    Verbose = 1,
    Debug,
    Info,
    Warn,
    Error,
    Assert,
    Suppress
};

// Has no setters: it shows what the SDK found. Callbacks get it as a pointer to a short-lived
// object, so copy out the values that are needed later.
class IAttributionRecordWrapper
{
public:
    // Virtual so that a concrete wrapper can be destroyed through its interface; the factory hands
    // out its objects as `unique_ptr` to the interfaces.
    virtual ~IAttributionRecordWrapper() = default;

    virtual std::optional<std::string> Network() const = 0;
    /// Every property under the SDK's own name for it; null where it has no value.
    virtual Engine::Json GetAttributionProperties() const = 0;
};

/// The record is null when the SDK has none.
using AttributionCallback = std::function<void(const IAttributionRecordWrapper* record)>;

// Outcome of sending one event. `EventToken` tells which event it was, since one delegate serves
// them all.
class IAttributionEventResultWrapper
{
public:
    virtual ~IAttributionEventResultWrapper() = default;

    virtual std::string Message() const = 0;
    virtual std::string EventToken() const = 0;
};

class IAttributionSessionResultWrapper
{
public:
    virtual ~IAttributionSessionResultWrapper() = default;

    virtual std::string Message() const = 0;
};

/// Any callback may be empty.
class IAttributionConfigWrapper
{
public:
    using EventCallback = std::function<void(const IAttributionEventResultWrapper&)>;
    using SessionCallback = std::function<void(const IAttributionSessionResultWrapper&)>;

    virtual ~IAttributionConfigWrapper() = default;

    // The setters only record choices. They have an effect when the config is passed to `InitSdk`,
    // so call them before that.
    virtual void SetLogLevel(AttributionSdkLogLevel level) = 0;
    virtual void SetSendingInBackgroundEnabled(bool enabled) = 0;
    virtual void SetDeferredDeeplinkOpeningEnabled(bool enabled) = 0;
    virtual void SetFirstSessionDelayEnabled(bool enabled) = 0;
    virtual void SetEventSuccessDelegate(EventCallback callback) = 0;
    virtual void SetEventFailureDelegate(EventCallback callback) = 0;
    virtual void SetSessionSuccessDelegate(SessionCallback callback) = 0;
    virtual void SetSessionFailureDelegate(SessionCallback callback) = 0;
    // This delegate hears of changes that the SDK reports by itself, whereas the adapter's
    // attribution callback gets the answers to `GetAttribution`. Code that wants both has to set
    // both.
    virtual void SetAttributionChangedDelegate(AttributionCallback callback) = 0;
    virtual void SetDeferredDeeplinkDelegate(std::function<void(const std::string& link)> callback) = 0;
};

// Shared by events and store subscriptions, so that one routine can add the same callback
// parameters to either. Ad revenue does not derive from it and takes no such parameters.
class IAttributionItemWithCallbackParameters
{
public:
    virtual ~IAttributionItemWithCallbackParameters() = default;

    // An empty optional adds the key without a value.
    virtual void AddCallbackParameter(const std::string& key, const std::optional<std::string>& value) = 0;
};

class IAttributionEventWrapper : public IAttributionItemWithCallbackParameters
{
public:
    virtual void SetTransactionId(const std::string& id) = 0;
    virtual void SetRevenue(double amount, const std::string& currency) = 0;
    // Partner parameters are kept apart from callback parameters and, unlike them, need a value.
    virtual void AddPartnerParameter(const std::string& key, const std::string& value) = 0;
};

class IAttributionStoreSubscriptionWrapper : public IAttributionItemWithCallbackParameters
{
public:
    virtual void SetPurchaseTime(const std::string& unixMilliseconds) = 0;
};

class IAttributionAdRevenueWrapper
{
public:
    virtual ~IAttributionAdRevenueWrapper() = default;

    virtual void SetRevenue(double amount, const std::string& currency) = 0;
    virtual void SetAdRevenueNetwork(const std::string& network) = 0;
    virtual void SetAdRevenuePlacement(const std::string& placement) = 0;
    virtual void SetAdRevenueUnit(const std::string& unit) = 0;
};

// Carries consent choices. The overall setting is given to the factory, and this interface adds
// the finer options, each made of a key, a parameter name and a value.
class IAttributionThirdPartySharingWrapper
{
public:
    virtual ~IAttributionThirdPartySharingWrapper() = default;

    virtual void AddGranularOption(const std::string& key, const std::string& parameterName,
                                   const std::string& value) = 0;
};

}
