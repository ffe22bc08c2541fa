/*
 * Attribution records reach this code through the adapter's callback or the SDK config's change
 * delegate, and both end in the same handler, which hands the properties to the registered
 * receivers. Deferred deep links arrive only through the config and go just to receivers that are
 * also analytics trackers. Receivers are held as plain pointers in the order they registered.
 */
#include "monetization/analytics/attribution/internal/AttributionService.h"

#include <algorithm>

namespace Corvana::Framework::AttributionInternal
{

AttributionService::AttributionService(const IAttributionSdkAdapterFactory& factory, ISimpleLogger& logger)
    : _logger(logger), _adapter(factory.CreateAdapter())
{
    // Set on construction, so a handler is in place before anyone can call RequestAttribution.
    _adapter->SetAttributionCallback(AttributionHandler());
}

void AttributionService::RegisterAttributionTracker(IAttributionReceiver& receiver)
{
    // A second registration of the same object is ignored, so it gets one SetAttribution per
    // record.
    if (std::ranges::find(_attributionReceivers, &receiver) == _attributionReceivers.end())
        _attributionReceivers.push_back(&receiver);
    if (auto* tracker = dynamic_cast<IAttributionAnalyticsTracker*>(&receiver))
        tracker->SetAttributionPropertyPrefix("attribution_");
}

void AttributionService::Listen(IAttributionConfigWrapper& config)
{
    config.SetDeferredDeeplinkDelegate(_scope.Guard([this](const std::string& link) { OnDeferredDeeplink(link); }));
    config.SetAttributionChangedDelegate(AttributionHandler());
}

AttributionCallback AttributionService::AttributionHandler()
{
    // The lambda captures this. _scope is the last member, so it is destroyed first, while the
    // receivers and the logger still exist.
    return _scope.Guard([this](const IAttributionRecordWrapper* record) { OnAttribution(record); });
}

void AttributionService::OnAttribution(const IAttributionRecordWrapper* record) const
{
    // A null record and one from the network "fake" leave the receivers untouched.
    if (!record || record->Network() == "fake")
        return;
    const Engine::Json attribution = record->GetAttributionProperties();
    for (IAttributionReceiver* receiver : _attributionReceivers)
        receiver->SetAttribution(attribution);
}

void AttributionService::OnDeferredDeeplink(const std::string& link) const
{
    for (IAttributionReceiver* receiver : _attributionReceivers)
        if (auto* tracker = dynamic_cast<IAttributionAnalyticsTracker*>(receiver))
            tracker->SetDeeplink(link);
    _logger.Log("Deeplink URL: " + link);
}

}
