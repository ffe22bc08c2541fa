/*
 * Reports ad revenue as events, except that in cumulative mode banner revenue is added to a sum
 * instead. That sum goes out as one event when an ad of another format earns, when the mode is
 * switched off, or when the tracker flushes it on pause. The user properties get each amount at
 * once in either mode. The sum is written to the preferences at each change, so a later run can
 * pick it up.
 */
#include "monetization/analytics/product/internal/AdsTracker.h"

#include "engine/storage/Preferences.h"
#include "monetization/analytics/PropertyValues.h"
#include "monetization/analytics/product/ProductAnalyticsTracker.h"

#include <utility>

namespace Corvana::Framework::ProductAnalyticsInternal
{

namespace
{
using Engine::Preferences;

constexpr auto CUMULATIVE_KEY = "ProductAnalyticsCumulativeBannerRevenue";
constexpr auto REVENUE_EVENT = "Ad revenue";

Engine::Json RevenueProperties(IAdImpressionInfo& ad)
{
    return {{"adFormat", ToString(ad.AdFormat)},       {"revenue", ad.Revenue},     {"networkName", ad.NetworkName},
            {"adUnitIdentifier", ad.AdUnitIdentifier}, {"placement", ad.Placement}, {"countryCode", ad.CountryCode}};
}
}

AdsTracker::AdsTracker(ProductAnalyticsTracker& tracker)
    : _tracker(tracker), _cumulativeBannerRevenueValue(Preferences::GetFloat(CUMULATIVE_KEY))
{
}

void AdsTracker::TrackAdRevenue(IAdRevenueAnalyticsEventProperties& properties)
{
    IAdImpressionInfo& ad = properties.AdInfo;
    _tracker.AddUserProperty("adRevenue" + ToString(ad.AdFormat), ad.Revenue);
    _tracker.AddUserProperty("adRevenue", ad.Revenue);
    // Kept from ads of every format, because the summed banner event has no single ad to take a
    // country from and reports that of the latest one.
    _adCountryCode = ad.CountryCode;

    // Banners of 0.01 and 0.02 send no event and leave a sum of 0.03. A rewarded ad of 0.05 then
    // sends its own event, followed by the banner event of 0.03, and the sum returns to 0.
    if (_cumulativeBannerRevenueMode && ad.AdFormat == AdFormat::Banner)
    {
        StoreCumulativeBannerRevenue(_cumulativeBannerRevenueValue + ad.Revenue);
        return;
    }
    _tracker.TrackEvent(REVENUE_EVENT, Merged(RevenueProperties(ad), {{"location", ad.Placement}}));
    if (_cumulativeBannerRevenueMode)
        FlushCumulativeBannerRevenue();
}

void AdsTracker::SetCumulativeBannerRevenueMode(bool cumulative)
{
    // Setting the mode it already has neither reloads the sum nor flushes it.
    if (std::exchange(_cumulativeBannerRevenueMode, cumulative) == cumulative)
        return;
    if (cumulative)
        _cumulativeBannerRevenueValue = Preferences::GetFloat(CUMULATIVE_KEY);
    else
        FlushCumulativeBannerRevenue();
}

void AdsTracker::FlushCumulativeBannerRevenue()
{
    if (_cumulativeBannerRevenueValue <= 0)
        return;
    _tracker.TrackEvent(REVENUE_EVENT, RevenueProperties({.AdFormat = AdFormat::Banner,
                                                          .NetworkName = "cumulative",
                                                          .Revenue = _cumulativeBannerRevenueValue,
                                                          .CountryCode = _adCountryCode}));
    // Cleared only after the event has been handed over, so an exception from `TrackEvent` leaves
    // the sum in place.
    StoreCumulativeBannerRevenue(0);
}

void AdsTracker::StoreCumulativeBannerRevenue(double value)
{
    _cumulativeBannerRevenueValue = value;
    Preferences::SetFloat(CUMULATIVE_KEY, static_cast<float>(value));
}

}
