/*
 * Declares the adapter that sits between the tracker's SDK-neutral interface and the installed
 * SDK. Callers see only wrapper interfaces, and the SDK's own types stay out of this header.
 */
#pragma once

#include "engine/core/Scope.h"
#include "monetization/analytics/attribution/adapter/IAttributionSdkAdapter.h"

namespace Corvana::Framework
{

/// Hands the wrapped objects to the installed `Sdk::IAttribution`.
class AttributionSdkAdapter : public IAttributionSdkAdapter
{
public:
    void InitSdk(const IAttributionConfigWrapper& config) override;
    void EndFirstSessionDelay() override;
    void GetAttribution() override;
    void SetAttributionCallback(AttributionCallback callback) override;
    void TrackEvent(const IAttributionEventWrapper& event) override;
    void TrackStoreSubscription(const IAttributionStoreSubscriptionWrapper& subscription) override;
    void TrackAdRevenue(const IAttributionAdRevenueWrapper& adRevenue) override;
    void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
    void TrackThirdPartySharing(const IAttributionThirdPartySharingWrapper& sharing) override;

private:
    // Serves `GetAttribution` only. The delegate for a changed attribution is set on the config
    // and does not pass through here.
    AttributionCallback _attributionCallback;
    // Declared after the callback, so it is destroyed before the callback that a guarded answer
    // would read.
    Engine::Scope _scope;
};

}
