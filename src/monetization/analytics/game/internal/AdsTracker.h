#pragma once

#include "framework/util/logging/NoStackLogger.h"
#include "monetization/analytics/CommonAnalyticsEventProperties.h"
#include "monetization/analytics/contracts/AdAnalytics.h"
#include "monetization/analytics/contracts/AnalyticsTrackers.h"

#include <map>
#include <string>

namespace Corvana::Framework::GameAnalyticsInternal
{

/// Ad impressions for game analytics, each with the number of ads ever called for display on this device.
class AdsTracker
{
public:
    AdsTracker(IEventAnalyticsTracker& tracker, ISimpleLogger& logger);

    void LoadCounters();
    void SetCommonEventProperties(ICommonAnalyticsEventProperties& properties) { _commonProperties = &properties; }

    /// Sends the event "adImpression<status>".
    void TrackImpression(const std::string& status, IAdImpressionInfo& ad);
    void TrackAdCalled(IAdImpressionInfo& ad);
    void TrackAdRevenue(IAdImpressionInfo& ad);

private:
    IEventAnalyticsTracker& _tracker;
    ISimpleLogger& _logger;
    std::map<AdFormat, int> _counts;
    ICommonAnalyticsEventProperties* _commonProperties = nullptr;
};

}
