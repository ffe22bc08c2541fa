#pragma once

#include "monetization/analytics/contracts/AdAnalytics.h"
#include "monetization/analytics/contracts/AnalyticsTrackers.h"
#include "monetization/analytics/contracts/PlatformAnalytics.h"
#include "monetization/analytics/contracts/PurchasingAnalytics.h"

namespace Corvana::Framework
{

/// The module that reports ad impressions, consent, the user id, failed purchases, trials and opened notifications
/// through `AppAnalyticsFacade`. It takes none of the hub's named events.
class AppAnalyticsTracker : public IAnalyticsTrackerModule,
                            public IAdRevenueAnalyticsTracker,
                            public IConsentTracker,
                            public IUserIdAnalyticsTracker,
                            public IPurchasingAnalyticsTracker,
                            public INotificationsAnalyticsTracker
{
public:
    void TrackAdRevenue(IAdRevenueAnalyticsEventProperties& properties) override;
    void TrackConsentStatus(ConsentStatus status) override;
    void SetUserId(const std::string& id) override;
    void TrackNotificationReceived(INotificationReceivedAnalyticsProperties& properties) override;
    void TrackPurchaseFailed(IPurchaseFailedAnalyticsProperties& properties) override;
    void TrackStartSubscriptionTrial(IStartSubscriptionTrialAnalyticsProperties& properties) override;
    void TrackPurchase(IPurchaseAnalyticsProperties&) override {}
    void AddPurchasesCount(int) override {}
};

}
