/*
 * Holds an ad's action back until consent is known, and passes loads and clicks on to the tracker.
 */
#include "monetization/ads/AbstractAd.h"

#include <utility>

namespace Corvana::Framework
{

AbstractAd::AbstractAd(AdFormat adFormat, Ads::IConsentService* consentService, IAdAnalyticsTracker* analyticsTracker)
    : _adFormat(adFormat), _consentService(consentService), _analyticsTracker(analyticsTracker)
{
}

void AbstractAd::OnAdLoaded(const AdImpressionInfo& info)
{
    Track(&StatusTracker::TrackAdLoaded, AdAnalyticsEventProperties(info));
}

void AbstractAd::OnAdClicked(const AdImpressionInfo& info)
{
    Track(&StatusTracker::TrackAdClicked, AdAnalyticsEventProperties(info));
}

bool AbstractAd::ConsentKnown() const
{
    return !_consentService || _consentService->ConsentResolved();
}

void AbstractAd::CheckConsentAndRun(std::function<void()> action)
{
    // Without a consent service `ConsentKnown` is true, so the pointer is not null in the other
    // branch. The waiting action goes through the module's scope, as callers capture `this` in it.
    if (ConsentKnown())
        action();
    else
        _consentService->RequestConsentInformation(GetScope().Guard(std::move(action)));
}

}
