/*
 * Answers a consent request on the spot and passes application pauses to the interstitial and
 * rewarded ads.
 */
#include "monetization/ads/MockAdService.h"

namespace Corvana::Framework::Ads::Mock
{

void MockConsentService::RequestConsentInformation(std::function<void()> callback)
{
    // Set first, so that the callback and the event's handlers find the status ready.
    SetConsentStatus(Ads::ConsentStatus::NotRequired);
    if (callback)
        callback();
    OnConsentStatusReady.Raise(true);
}

void MockAdService::OnApplicationPause(bool pause)
{
    _interstitial.OnApplicationPause(pause);
    _rewarded.OnApplicationPause(pause);
}

}
