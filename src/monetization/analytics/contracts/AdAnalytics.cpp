/*
 * Names ad formats and narrows a shown-ad record to its rewarded type.
 */
#include "monetization/analytics/contracts/AdAnalytics.h"

namespace Corvana::Framework
{

std::string ToString(AdFormat format)
{
    switch (format)
    {
    case AdFormat::Banner: return "Banner";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
    }
    // Reached by values outside the enum: 7 gives "7".
    return std::to_string(static_cast<int>(format));
}

IRewardedAdShownAnalyticsEventProperties* AsRewarded(IAdShownAnalyticsEventProperties& properties)
{
    // Both the format and the object's real type must say rewarded; either one alone gives null.
    if (properties.AdInfo.AdFormat != AdFormat::Rewarded)
        return nullptr;
    return dynamic_cast<IRewardedAdShownAnalyticsEventProperties*>(&properties);
}

}
