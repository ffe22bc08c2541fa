#pragma once

#include "monetization/analytics/contracts/AdAnalytics.h"

#include <string>

namespace Corvana::Framework
{
class ProductAnalyticsTracker;
}

namespace Corvana::Framework::ProductAnalyticsInternal
{

/// Ad revenue for product analytics. Banners earn little and often, so in cumulative mode their revenue is summed,
/// across runs if need be, and sent as one event.
class AdsTracker
{
public:
    explicit AdsTracker(ProductAnalyticsTracker& tracker);

    void TrackAdRevenue(IAdRevenueAnalyticsEventProperties& properties);
    void SetCumulativeBannerRevenueMode(bool cumulative);
    void FlushCumulativeBannerRevenue();

private:
    void StoreCumulativeBannerRevenue(double value);

    ProductAnalyticsTracker& _tracker;
    double _cumulativeBannerRevenueValue;
    bool _cumulativeBannerRevenueMode = true;
    std::string _adCountryCode;
};

}
