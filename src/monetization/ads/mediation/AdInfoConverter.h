/*
 * Turns the SDK's ad info into the impression info used for analytics, with the format supplied by
 * the caller.
 */
#pragma once

#include "monetization/analytics/contracts/AdAnalytics.h"
#include "sdk/AdMediation.h"

namespace Corvana::Framework
{

class AdInfoConverter
{
public:
    static AdImpressionInfo Convert(const Sdk::AdInfo& adInfo, AdFormat adFormat)
    {
        return {adFormat, adInfo.AdUnitIdentifier, adInfo.NetworkName, adInfo.Placement, adInfo.Revenue, {}};
    }
};

}
