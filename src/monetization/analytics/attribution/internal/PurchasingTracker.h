/*
 * Declares the handler to which purchases are passed, with one public entry that picks between the
 * two private paths.
 */
#pragma once

#include "monetization/analytics/contracts/PurchasingAnalytics.h"

#include <optional>
#include <string>

namespace Corvana::Framework
{
class AttributionTracker;
}

namespace Corvana::Framework::AttributionInternal
{

/// The attribution tracker's handling of purchases: an event with revenue, or a subscription record.
class PurchasingTracker
{
public:
    explicit PurchasingTracker(AttributionTracker& tracker) : _tracker(tracker) {}

    void TrackPurchase(IPurchaseAnalyticsProperties& purchase);

private:
    void TrackPurchaseEvent(IPurchaseAnalyticsProperties& purchase);
    void TrackStoreSubscription(IPurchaseAnalyticsProperties& purchase);
    // Empty when the receipt yields no order ID, so each caller decides what to use instead.
    std::optional<std::string> ExtractStoreOrderId(IPurchaseAnalyticsProperties& purchase) const;

    // Held by reference, so the tracker must outlive this object.
    AttributionTracker& _tracker;
};

}
