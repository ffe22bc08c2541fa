#pragma once

#include "engine/core/Task.h"
#include "monetization/analytics/contracts/PlatformAnalytics.h"

namespace Corvana::Framework
{

class IAdService;

/// Asks the platform to show its review dialog. The platform never tells whether it did.
class StoreReviewService
{
public:
    /// Either may be null.
    StoreReviewService(IAdService* adService, IStoreReviewAnalyticsTracker* analyticsTracker);

    /// Returns at once. The flow goes on even if the service is destroyed.
    void ShowReviewDialog();

private:
    static Engine::Task<> ShowStoreReviewDialog();

    IAdService* _adService;
    IStoreReviewAnalyticsTracker* _analyticsTracker;
};

}
