#pragma once

#include "engine/core/Scope.h"
#include "framework/util/logging/NoStackLogger.h"
#include "monetization/analytics/attribution/adapter/IAttributionSdkAdapter.h"
#include "monetization/analytics/contracts/AnalyticsTrackers.h"

#include <memory>
#include <vector>

namespace Corvana::Framework::AttributionInternal
{

/// Passes the attribution and the deferred deep link from the SDK on to the receivers.
class AttributionService : public IAttributionAnalyticsSource
{
public:
    AttributionService(const IAttributionSdkAdapterFactory& factory, ISimpleLogger& logger);

    void RegisterAttributionTracker(IAttributionReceiver& receiver) override;

    /// Has the SDK that starts with `config` report changes and deep links here.
    void Listen(IAttributionConfigWrapper& config);
    void RequestAttribution() { _adapter->GetAttribution(); }

private:
    AttributionCallback AttributionHandler();
    void OnAttribution(const IAttributionRecordWrapper* record) const;
    void OnDeferredDeeplink(const std::string& link) const;

    std::vector<IAttributionReceiver*> _attributionReceivers;
    ISimpleLogger& _logger;
    std::unique_ptr<IAttributionSdkAdapter> _adapter;
    Engine::Scope _scope;
};

}
