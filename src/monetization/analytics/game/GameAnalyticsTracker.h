/*
 * Declares a tracker that splits its work in two: ad callbacks are forwarded inline to the ads
 * tracker, and the rest goes to methods of its own. The ads tracker holds a reference back to this
 * object and sends its impressions through `TrackEvent`, so both halves share the switch and the
 * common properties for events. Ad counters and ad revenue reports do not depend on the switch.
 */
#pragma once

#include "framework/util/logging/NoStackLogger.h"
#include "monetization/analytics/CommonAnalyticsEventProperties.h"
#include "monetization/analytics/contracts/AnalyticsTrackers.h"
#include "monetization/analytics/contracts/LevelAnalytics.h"
#include "monetization/analytics/contracts/PlatformAnalytics.h"
#include "monetization/analytics/contracts/PurchasingAnalytics.h"
#include "monetization/analytics/game/internal/AdsTracker.h"

#include <memory>
#include <string>

namespace Corvana::Framework
{

/// The module that reports events, ad impressions, progression, purchases and user properties through
/// `AnalyticsSdkFacade`, which must have been started. Switching it off stops only events and purchases.
class GameAnalyticsTracker : public IAnalyticsTrackerModule,
                             public IAdStatusAnalyticsTracker,
                             public IAdRevenueAnalyticsTracker,
                             public IAdSdkInitializedTracker,
                             public IEventAnalyticsTracker,
                             public ICommonEventPropertiesTracker,
                             public ILevelProgressAnalyticsTracker,
                             public INotificationsAnalyticsTracker,
                             public IPurchasingAnalyticsTracker,
                             public ISetUserPropertyAnalyticsTracker
{
public:
    /// `enabledByDefault` counts until the switch has been set once on this device.
    explicit GameAnalyticsTracker(bool enabledByDefault);

    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override;

    void TrackEvent(const std::string& name, const Engine::Json& properties) override;
    void SetCommonEventProperties(ICommonAnalyticsEventProperties& commonProperties) override;
    // Changes only where ad impressions read their level and play time; the common properties
    // merged into events stay as they are.
    void SetAdsTrackerCommonEventProperties(ICommonAnalyticsEventProperties& commonProperties);
    void SetUserProperty(const std::string& name, const UserPropertyValue& value) override;
    void TrackNotificationReceived(INotificationReceivedAnalyticsProperties& properties) override;

    void TrackLevelStarted(ILevelStartedAnalyticsProperties& properties) override;
    void TrackLevelCompleted(ILevelCompletedAnalyticsProperties& properties) override;
    void TrackLevelFailed(ILevelFailedAnalyticsProperties& properties) override;

    // Reading the counters again loses nothing, since `TrackAdCalled` stores each new count as
    // soon as it changes.
    void TrackAdSdkInitialized() override { _adsTracker.LoadCounters(); }
    void TrackAdLoaded(IAdAnalyticsEventProperties& ad) override { _adsTracker.TrackImpression("Load", ad.AdInfo); }
    // The call for display is what raises the counters, and its status is "Show"; `TrackAdShown`
    // reports "Open" and counts nothing.
    void TrackAdCalled(IAdShownAnalyticsEventProperties& ad) override { _adsTracker.TrackAdCalled(ad.AdInfo); }
    void TrackAdShown(IAdShownAnalyticsEventProperties& ad) override { _adsTracker.TrackImpression("Open", ad.AdInfo); }
    void TrackAdClicked(IAdAnalyticsEventProperties& ad) override { _adsTracker.TrackImpression("Click", ad.AdInfo); }
    void TrackAdClosed(IAdAnalyticsEventProperties& ad) override { _adsTracker.TrackImpression("Close", ad.AdInfo); }
    void TrackAdRevenue(IAdRevenueAnalyticsEventProperties& ad) override { _adsTracker.TrackAdRevenue(ad.AdInfo); }

    void TrackPurchase(IPurchaseAnalyticsProperties& properties) override;
    void TrackPurchaseFailed(IPurchaseFailedAnalyticsProperties& properties) override;
    void TrackStartSubscriptionTrial(IStartSubscriptionTrialAnalyticsProperties& properties) override;
    void AddPurchasesCount(int) override {}

private:
    // The second half of `TrackEvent`, without the switch and without the common properties: a
    // caller that needs them applies them first.
    void SendEvent(const std::string& name, const Engine::Json& properties);

    bool _enabled;
    std::unique_ptr<ISimpleLogger> _logger;
    Engine::Json _commonEventProperties;
    // Has to stay below `_logger`: members are built in order of declaration, and `*_logger` is
    // dereferenced here. The tracker itself is not fully built at this point, so the ads tracker's
    // constructor may keep the reference but must not send an event through it.
    GameAnalyticsInternal::AdsTracker _adsTracker{*this, *_logger};
};

}
