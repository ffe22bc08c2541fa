/*
 * Implements the wrapper interfaces over the SDK's own structs. A shared template stores the
 * struct and gives it back to the adapter, while the derived classes add the setters or getters
 * that their interface asks for. Setters write straight into the stored struct, so the adapter
 * sends whatever has been set by the time it unwraps it.
 */
#pragma once

#include "monetization/analytics/attribution/adapter/IAttributionWrappers.h"
#include "sdk/Attribution.h"

#include <utility>

// The wrappers for `Sdk::IAttribution`. Each owns one SDK object and adds nothing to it.
namespace Corvana::Framework
{

// `Interface` is what the tracker sees and `Object` the SDK struct behind it. `Interface` needs a
// virtual function, as the cast in `Unwrap` works only on polymorphic types.
template <class Interface, class Object>
class AttributionWrapper : public Interface
{
public:
    // Takes the object by value, so the wrapper has its own copy and later changes to the source
    // do not reach it.
    explicit AttributionWrapper(Object object) : _object(std::move(object)) {}

    /// Throws `std::bad_cast` for another factory's wrapper.
    static const Object& Unwrap(const Interface& wrapper)
    {
        // Casts to this template instance and not to the derived class, which is enough to reach
        // `_object`. The reference returned points into the wrapper and ends with it, so it suits
        // a call made at once, as in the adapter.
        return dynamic_cast<const AttributionWrapper&>(wrapper)._object;
    }

protected:
    // Protected, so that derived setters can change it while code outside gets only the const view
    // from `Unwrap`.
    Object _object;
};

// Read-only view of an attribution, made for the length of a callback both by the adapter and by
// the config's delegate.
class AttributionRecordWrapper : public AttributionWrapper<IAttributionRecordWrapper, Sdk::AttributionRecord>
{
public:
    using AttributionWrapper::AttributionWrapper;

    // Returns a copy that may outlive the wrapper. It is empty when the SDK names no network.
    std::optional<std::string> Network() const override { return _object.Network; }
    Engine::Json GetAttributionProperties() const override;
};

// Used for successes and failures alike, so the result itself does not say which it was; only the
// delegate that receives it tells.
class AttributionEventResultWrapper
    : public AttributionWrapper<IAttributionEventResultWrapper, Sdk::AttributionEventResult>
{
public:
    using AttributionWrapper::AttributionWrapper;

    std::string Message() const override { return _object.Message; }
    std::string EventToken() const override { return _object.EventToken; }
};

class AttributionSessionResultWrapper
    : public AttributionWrapper<IAttributionSessionResultWrapper, Sdk::AttributionSessionResult>
{
public:
    using AttributionWrapper::AttributionWrapper;

    std::string Message() const override { return _object.Message; }
};

// This SDK reports successes and failures in the same shape.
using AttributionEventSuccessWrapper = AttributionEventResultWrapper;
using AttributionEventFailureWrapper = AttributionEventResultWrapper;
using AttributionSessionSuccessWrapper = AttributionSessionResultWrapper;
using AttributionSessionFailureWrapper = AttributionSessionResultWrapper;

// Collects the options and delegates for the start of the SDK. It has to be complete when it goes
// to `InitSdk`.
class AttributionConfigWrapper : public AttributionWrapper<IAttributionConfigWrapper, Sdk::AttributionConfig>
{
public:
    using AttributionWrapper::AttributionWrapper;

    // Passes the enumerator's number on, so the values of `AttributionSdkLogLevel` have to match
    // the SDK's: `Info` goes out as 3 and `Suppress` as 7.
    void SetLogLevel(AttributionSdkLogLevel level) override { _object.LogLevel = static_cast<int>(level); }
    void SetSendingInBackgroundEnabled(bool enabled) override { _object.SendsInBackground = enabled; }
    void SetDeferredDeeplinkOpeningEnabled(bool enabled) override { _object.OpensDeferredDeeplinks = enabled; }
    // When this is on, the first session waits for the adapter's `EndFirstSessionDelay`.
    void SetFirstSessionDelayEnabled(bool enabled) override { _object.DelaysFirstSession = enabled; }
    void SetEventSuccessDelegate(EventCallback callback) override;
    void SetEventFailureDelegate(EventCallback callback) override;
    void SetSessionSuccessDelegate(SessionCallback callback) override;
    void SetSessionFailureDelegate(SessionCallback callback) override;
    void SetAttributionChangedDelegate(AttributionCallback callback) override;
    void SetDeferredDeeplinkDelegate(std::function<void(const std::string& link)> callback) override;
};

class AttributionEventWrapper : public AttributionWrapper<IAttributionEventWrapper, Sdk::AttributionEvent>
{
public:
    using AttributionWrapper::AttributionWrapper;

    void SetTransactionId(const std::string& id) override { _object.TransactionId = id; }
    // Sets amount and currency together, and a second call replaces both. An event on which it is
    // never called carries no revenue set by this wrapper.
    void SetRevenue(double amount, const std::string& currency) override { _object.Revenue = {amount, currency}; }
    void AddPartnerParameter(const std::string& key, const std::string& value) override;
    void AddCallbackParameter(const std::string& key, const std::optional<std::string>& value) override;
};

class AttributionStoreSubscriptionWrapper
    : public AttributionWrapper<IAttributionStoreSubscriptionWrapper, Sdk::AttributionStoreSubscription>
{
public:
    using AttributionWrapper::AttributionWrapper;

    // Stores the text unchecked. It is a count of milliseconds, so a moment given in seconds has
    // to be multiplied by 1000 first: 1700000000 becomes "1700000000000".
    void SetPurchaseTime(const std::string& unixMilliseconds) override { _object.PurchaseTime = unixMilliseconds; }
    void AddCallbackParameter(const std::string& key, const std::optional<std::string>& value) override;
};

class AttributionAdRevenueWrapper : public AttributionWrapper<IAttributionAdRevenueWrapper, Sdk::AttributionAdRevenue>
{
public:
    using AttributionWrapper::AttributionWrapper;

    // The amount is not converted, so it has to be in the currency named beside it.
    void SetRevenue(double amount, const std::string& currency) override { _object.Revenue = {amount, currency}; }
    void SetAdRevenueNetwork(const std::string& network) override { _object.Network = network; }
    void SetAdRevenuePlacement(const std::string& placement) override { _object.Placement = placement; }
    void SetAdRevenueUnit(const std::string& unit) override { _object.Unit = unit; }
};

// The general choice is fixed when the factory makes the object; only the granular options can be
// added afterwards.
class AttributionThirdPartySharingWrapper
    : public AttributionWrapper<IAttributionThirdPartySharingWrapper, Sdk::AttributionThirdPartySharing>
{
public:
    using AttributionWrapper::AttributionWrapper;

    void AddGranularOption(const std::string& key, const std::string& parameterName, const std::string& value) override;
};

}
