/*
 * Declares a tracker that leaves ad revenue to a helper which calls back into it. Simple calls are
 * forwarded inline to the SDK; ad revenue goes to the helper, which returns through
 * `AddUserProperty` and `TrackEvent`. Attribution and deep links share one prefix, which applies
 * only to calls made after it is set.
 */
#pragma once

#include "framework/container/ApplicationListeners.h"
#include "monetization/analytics/CommonAnalyticsEventProperties.h"
#include "monetization/analytics/contracts/AnalyticsTrackers.h"
#include "monetization/analytics/contracts/PurchasingAnalytics.h"
#include "monetization/analytics/product/internal/AdsTracker.h"
#include "sdk/ProductAnalytics.h"

#include <string>

namespace Corvana::Framework
{

/// The module that gives the product-analytics SDK every named event with the common properties merged in, and the
/// user's properties, revenue and attribution. Switching it off only puts the SDK offline.
class ProductAnalyticsTracker : public IAnalyticsTrackerModule,
                                public IAdRevenueAnalyticsTracker,
                                public IAttributionAnalyticsTracker,
                                public IEventAnalyticsTracker,
                                public ICommonEventPropertiesTracker,
                                public IOnApplicationPauseListener,
                                public IPurchasingAnalyticsTracker,
                                public IUserIdAnalyticsTracker,
                                public IUserPropertiesAnalyticsTracker
{
public:
    /// `enabledByDefault` counts until the switch has been set once on this device.
    ProductAnalyticsTracker(const std::string& apiKey, bool enabledByDefault);

    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override;

    void TrackEvent(const std::string& type, const Engine::Json& properties) override;
    void SetCommonEventProperties(ICommonAnalyticsEventProperties& commonProperties) override;
    // Sends an event both on pause and on return, but flushes the banner revenue only on pause.
    void OnApplicationPause(bool pause) override;

    void SetUserId(const std::string& id) override { _sdk.SetUserId(id); }
    void SetUserProperty(const std::string& name, const UserPropertyValue& value) override;
    // The two overloads let whole counts reach the SDK as int and money as double.
    void AddUserProperty(const std::string& name, int value) { _sdk.AddUserProperty(name, value); }
    void AddUserProperty(const std::string& name, double value) { _sdk.AddUserProperty(name, value); }

    const std::string& AttributionPropertyPrefix() const { return _attributionPropertyPrefix; }
    void SetAttributionPropertyPrefix(const std::string& prefix) override { _attributionPropertyPrefix = prefix; }
    void SetAttribution(const Engine::Json& attribution) override;
    void SetDeeplink(const std::string& link) override;

    void TrackAdRevenue(IAdRevenueAnalyticsEventProperties& revenue) override { _adsTracker.TrackAdRevenue(revenue); }
    // The mode is on from the start; turning it off sends the sum collected so far.
    void SetCumulativeBannerRevenueMode(bool cumulative) { _adsTracker.SetCumulativeBannerRevenueMode(cumulative); }
    // Sends nothing while the sum is 0 or less, so calling it twice in a row gives no empty event.
    void FlushCumulativeBannerRevenue() { _adsTracker.FlushCumulativeBannerRevenue(); }

    void TrackPurchase(IPurchaseAnalyticsProperties& properties) override;
    void TrackPurchaseFailed(IPurchaseFailedAnalyticsProperties& properties) override;
    void TrackStartSubscriptionTrial(IStartSubscriptionTrialAnalyticsProperties& properties) override;
    void AddPurchasesCount(int count) override { AddUserProperty("purchases", count); }

private:
    // Held by reference, so the installed SDK object has to outlive this tracker.
    Sdk::IProductAnalytics& _sdk;
    bool _enabled;
    std::string _attributionPropertyPrefix;
    Engine::Json _commonEventProperties;
    // Declared after the members that `TrackEvent` uses. The helper receives `*this` while the
    // tracker is still being built, so its constructor may keep the reference but must not call
    // through it.
    ProductAnalyticsInternal::AdsTracker _adsTracker{*this};
};

}
