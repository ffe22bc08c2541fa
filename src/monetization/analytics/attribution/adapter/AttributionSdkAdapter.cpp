/*
 * Forwards calls to the installed `Sdk::IAttribution`, taking the SDK object out of its wrapper
 * first where there is one. The SDK is looked up on every call and not kept. Only the request for
 * the attribution needs state: its answer arrives through a guarded lambda and goes to the stored
 * callback.
 */
#include "monetization/analytics/attribution/adapter/AttributionSdkAdapter.h"

#include "monetization/analytics/attribution/adapter/AttributionWrappers.h"
#include "sdk/Installed.h"

namespace Corvana::Framework
{

using Sdk::IAttribution;

void AttributionSdkAdapter::InitSdk(const IAttributionConfigWrapper& config)
{
    // `Unwrap` throws for a wrapper of a foreign type before `Start` is reached. The config is
    // passed as it stands, so its options and delegates have to be set beforehand.
    Sdk::Get<IAttribution>().Start(AttributionConfigWrapper::Unwrap(config));
}

void AttributionSdkAdapter::EndFirstSessionDelay()
{
    Sdk::Get<IAttribution>().EndFirstSessionDelay();
}

void AttributionSdkAdapter::GetAttribution()
{
    // The lambda uses `this`, so it is tied to `_scope`, which belongs to the same object.
    Sdk::Get<IAttribution>().GetAttribution(_scope.Guard([this](const std::optional<Sdk::AttributionRecord>& record) {
        // A wrapper cannot be built without an object, so a missing record is replaced by a
        // default one that the callback never sees.
        const AttributionRecordWrapper wrapper(record.value_or(Sdk::AttributionRecord()));
        // The callback is read when the answer arrives, not when it was asked for, so one set in
        // between still gets it. The pointer leads to a local wrapper and must not be kept after
        // the call.
        if (_attributionCallback)
            _attributionCallback(record ? &wrapper : nullptr);
    }));
}

void AttributionSdkAdapter::SetAttributionCallback(AttributionCallback callback)
{
    // Holds one callback: a new one replaces the last, and an empty one makes later answers go
    // nowhere.
    _attributionCallback = std::move(callback);
}

void AttributionSdkAdapter::TrackEvent(const IAttributionEventWrapper& event)
{
    Sdk::Get<IAttribution>().TrackEvent(AttributionEventWrapper::Unwrap(event));
}

void AttributionSdkAdapter::TrackStoreSubscription(const IAttributionStoreSubscriptionWrapper& subscription)
{
    Sdk::Get<IAttribution>().TrackStoreSubscription(AttributionStoreSubscriptionWrapper::Unwrap(subscription));
}

void AttributionSdkAdapter::TrackAdRevenue(const IAttributionAdRevenueWrapper& adRevenue)
{
    Sdk::Get<IAttribution>().TrackAdRevenue(AttributionAdRevenueWrapper::Unwrap(adRevenue));
}

void AttributionSdkAdapter::AddGlobalCallbackParameter(const std::string& key, const std::string& value)
{
    Sdk::Get<IAttribution>().AddGlobalCallbackParameter(key, value);
}

void AttributionSdkAdapter::TrackThirdPartySharing(const IAttributionThirdPartySharingWrapper& sharing)
{
    Sdk::Get<IAttribution>().TrackThirdPartySharing(AttributionThirdPartySharingWrapper::Unwrap(sharing));
}

}
