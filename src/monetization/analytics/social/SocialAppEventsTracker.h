#pragma once

#include "framework/container/ApplicationListeners.h"
#include "monetization/analytics/contracts/AnalyticsTrackers.h"
#include "monetization/analytics/contracts/PurchasingAnalytics.h"

namespace Corvana::Framework
{

/// The module that tells the social network of subscription trials and of every activation of the application: when it
/// is made, and on each return from the background. It starts the network's SDK if nobody has.
class SocialAppEventsTracker : public IAnalyticsTrackerModule,
                               public IOnApplicationPauseListener,
                               public IPurchasingAnalyticsTracker
{
public:
    SocialAppEventsTracker();

    void OnApplicationPause(bool pause) override;
    void TrackStartSubscriptionTrial(IStartSubscriptionTrialAnalyticsProperties& properties) override;
    void TrackPurchase(IPurchaseAnalyticsProperties&) override {}
    void TrackPurchaseFailed(IPurchaseFailedAnalyticsProperties&) override {}
    void AddPurchasesCount(int) override {}

private:
    static void TrackAppActivated();
};

}
