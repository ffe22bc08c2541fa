/*
 * Declares the ads helper that the attribution tracker owns and forwards its ad calls to.
 */
#pragma once

#include "engine/core/Time.h"
#include "monetization/analytics/contracts/AdAnalytics.h"

#include <optional>

namespace Corvana::Framework
{
// The tracker's header includes this one to hold the helper by value, so including it back would
// be circular. A declaration is enough for a reference.
class AttributionTracker;
}

namespace Corvana::Framework::AttributionInternal
{

/// The attribution tracker's handling of ads: milestones of rewarded ads, first loads and revenue.
class AdsTracker
{
public:
    explicit AdsTracker(AttributionTracker& tracker);

    void TrackAdSdkInitialized();
    void TrackAdAvailable(AdFormat format);
    void TrackAdShown(IAdShownAnalyticsEventProperties& properties);
    void TrackAdRevenue(IAdRevenueAnalyticsEventProperties& properties);

private:
    void AccumulateCustomRevenue(double revenue);
    void SendCustomRevenue();

    AttributionTracker& _tracker;
    std::optional<Engine::UtcTime> _adSdkInitializedTime;
    // Count and total describe the same unfinished group and have to be changed, reset and saved
    // together. The constructor loads both.
    int _adRevenueSendsCount;
    double _customAdRevenueCumulative;
};

}
