/*
 * Translates between the SDK's objects and the tracker's interfaces in both directions. Callbacks
 * set on the config are wrapped in lambdas that turn an SDK result into a wrapper before the
 * tracker's code sees it. Parameters go the other way, appended to lists in the SDK object that
 * the adapter later sends.
 */
#include "monetization/analytics/attribution/adapter/AttributionWrappers.h"

#include "monetization/analytics/PropertyValues.h"

namespace Corvana::Framework
{

namespace
{
// Adapts a callback that takes a wrapper to the SDK, which calls with its own result type.
// `Wrapper` is named by the caller and `Callback` is deduced. The lambda returned can be called
// even if `callback` is empty; it then does nothing.
template <class Wrapper, class Callback>
auto Wrapping(Callback callback)
{
    return [callback = std::move(callback)](const auto& result) {
        // Calling an empty `std::function` throws, hence the check. The wrapper is a temporary
        // that ends with this call, so a callback has to copy what it wants to keep.
        if (callback)
            callback(Wrapper(result));
    };
}
}

Engine::Json AttributionRecordWrapper::GetAttributionProperties() const
{
    // The key texts are what receivers of the properties see, so they have to stay even if a field
    // is renamed. For the cost, presence is tested and not the number: a cost of 0 is written as
    // 0, and only a missing cost as null.
    return {{"TrackerToken", TextOrNull(_object.TrackerToken)},
            {"TrackerName", TextOrNull(_object.TrackerName)},
            {"Network", TextOrNull(_object.Network)},
            {"Campaign", TextOrNull(_object.Campaign)},
            {"AdGroup", TextOrNull(_object.AdGroup)},
            {"Creative", TextOrNull(_object.Creative)},
            {"ClickLabel", TextOrNull(_object.ClickLabel)},
            {"CostType", TextOrNull(_object.CostType)},
            {"CostAmount", _object.CostAmount ? Engine::Json(*_object.CostAmount) : Engine::Json()},
            {"CostCurrency", TextOrNull(_object.CostCurrency)},
            {"RawResponse", _object.RawResponse},
            {"SocialInstallReferrer", TextOrNull(_object.SocialInstallReferrer)}};
}

void AttributionConfigWrapper::SetEventSuccessDelegate(EventCallback callback)
{
    _object.OnEventSuccess = Wrapping<AttributionEventSuccessWrapper>(std::move(callback));
}

void AttributionConfigWrapper::SetEventFailureDelegate(EventCallback callback)
{
    _object.OnEventFailure = Wrapping<AttributionEventFailureWrapper>(std::move(callback));
}

void AttributionConfigWrapper::SetSessionSuccessDelegate(SessionCallback callback)
{
    _object.OnSessionSuccess = Wrapping<AttributionSessionSuccessWrapper>(std::move(callback));
}

void AttributionConfigWrapper::SetSessionFailureDelegate(SessionCallback callback)
{
    _object.OnSessionFailure = Wrapping<AttributionSessionFailureWrapper>(std::move(callback));
}

void AttributionConfigWrapper::SetAttributionChangedDelegate(AttributionCallback callback)
{
    // Does not use `Wrapping`, because this callback takes a pointer. The SDK hands over a record
    // by reference here, so the pointer is never null on this path, unlike in the answer to
    // `GetAttribution`.
    _object.OnAttributionChanged = [callback = std::move(callback)](const Sdk::AttributionRecord& record) {
        const AttributionRecordWrapper wrapper(record);
        if (callback)
            callback(&wrapper);
    };
}

void AttributionConfigWrapper::SetDeferredDeeplinkDelegate(std::function<void(const std::string& link)> callback)
{
    // A link is plain text and needs no wrapper, so the callback is handed over as it is.
    _object.OnDeferredDeeplink = std::move(callback);
}

void AttributionEventWrapper::AddPartnerParameter(const std::string& key, const std::string& value)
{
    // Appends without looking for the key, so adding a key twice leaves two entries in the order
    // of the calls.
    _object.PartnerParameters.emplace_back(key, value);
}

void AttributionEventWrapper::AddCallbackParameter(const std::string& key, const std::optional<std::string>& value)
{
    // A missing value is still added, as a key without a value, and is not the same as an empty
    // string.
    _object.CallbackParameters.emplace_back(key, value);
}

void AttributionStoreSubscriptionWrapper::AddCallbackParameter(const std::string& key,
                                                               const std::optional<std::string>& value)
{
    _object.CallbackParameters.emplace_back(key, value);
}

void AttributionThirdPartySharingWrapper::AddGranularOption(const std::string& key, const std::string& parameterName,
                                                            const std::string& value)
{
    // One entry per call: two parameters under the same key make two entries that repeat the key.
    _object.Options.push_back({key, parameterName, value});
}

}
