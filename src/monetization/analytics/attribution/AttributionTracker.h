/*
 * Puts many analytics interfaces on one object that talks to the attribution SDK. Ad calls go
 * straight to a helper that holds a reference back to this object, through which it reaches the
 * tokens, the wrapper factory, the adapter, the logger and the common properties it needs to build
 * and send a report. Purchases go to a helper of their own in the same way. Other events are sent
 * by token through `TrackEvent` or `SendEvent`. Several interface calls have empty bodies and so
 * report nothing.
 */
#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Task.h"
#include "framework/util/logging/NoStackLogger.h"
#include "monetization/analytics/attribution/AttributionTokens.h"
#include "monetization/analytics/attribution/adapter/IAttributionSdkAdapter.h"
#include "monetization/analytics/attribution/internal/AdsTracker.h"
#include "monetization/analytics/attribution/internal/AttributionService.h"
#include "monetization/analytics/attribution/internal/CommonPropertiesService.h"
#include "monetization/analytics/attribution/internal/DailyUserLifetimeService.h"
#include "monetization/analytics/attribution/internal/PurchasingTracker.h"
#include "monetization/analytics/contracts/AnalyticsTrackers.h"
#include "monetization/analytics/contracts/LevelAnalytics.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvana::Framework
{

/// The module that reports milestones, revenue and consent to the attribution SDK, and hands the attribution that the
/// SDK finds to whoever wants it. The SDK knows events only by token: assign the tokens, then call `Initialize`.
class AttributionTracker : public AttributionTokens,
                           public IAnalyticsTrackerModule,
                           public IABTestsAnalyticsTracker,
                           public IAdStatusAnalyticsTracker,
                           public IAdRevenueAnalyticsTracker,
                           public IAdAvailableTracker,
                           public IAdSdkInitializedTracker,
                           public IConsentTracker,
                           public IEventAnalyticsTracker,
                           public ICommonEventPropertiesTracker,
                           public IAttributionAnalyticsSource,
                           public ITestsActivationAnalyticsTracker,
                           public IUserIdAnalyticsTracker,
                           public ILevelProgressAnalyticsTracker,
                           public IPurchasingAnalyticsTracker
{
public:
    /// What an event can carry besides its callback parameters.
    struct EventExtras
    {
        // Groups the three values so that an event has either a whole payment or none, never an
        // amount without a currency field beside it.
        struct Payment
        {
            double Amount;
            std::string Currency;
            std::string TransactionId;
        };

        Engine::OrderedMap<std::string, std::string> PartnerParameters;
        // Empty means that the event has no payment. A payment with an `Amount` of 0 is still a
        // payment, so test for presence and not for the amount.
        std::optional<Payment> Revenue;
    };

    explicit AttributionTracker(OptionalAttributionTokens optionalTokens = {});

    /// Starts the SDK. It holds its first session until tracking is authorised or refused and consent is reported.
    void Initialize(const std::string& appToken);

    /// Does nothing for a token that is not known, such as the name of one of the hub's events.
    void TrackEvent(const std::string& eventToken, const Engine::Json& properties = nullptr) override;
    // Has no default arguments, so a call with one or two arguments resolves to the override above
    // and only a call that names its extras comes here.
    void TrackEvent(const std::string& eventToken, const Engine::Json& properties, const EventExtras& extras);
    /// `TrackEvent` without the daily lifetime check that follows it. False when the token is not known.
    bool SendEvent(const std::string& eventToken, const Engine::Json& properties, const EventExtras& extras);

    // The module reports itself as enabled whatever `SetEnabled` was given, because that call is
    // ignored. Code that needs to stop reports cannot do it through this pair.
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    // Only stores the id; the call itself passes nothing to the SDK.
    void SetUserId(const std::string& id) override { _userID = id; }
    void SetCommonEventProperties(ICommonAnalyticsEventProperties& properties) override;
    void RegisterAttributionTracker(IAttributionReceiver& receiver) override;
    void TrackConsentStatus(ConsentStatus status) override;
    void TrackABTests(const TestValues& tests) override;
    void TrackTestsActivationEvent(const Engine::Json& properties) override;

    void TrackLevelStarted(ILevelStartedAnalyticsProperties& properties) override;
    void TrackLevelCompleted(ILevelCompletedAnalyticsProperties& properties) override;
    void TrackLevelFailed(ILevelFailedAnalyticsProperties& properties) override;

    void TrackAdSdkInitialized() override { _adsTracker.TrackAdSdkInitialized(); }
    // The ad calls with a body hold no logic here. Their conditions, counters and stored totals
    // are in the ads tracker.
    void TrackAdAvailable(AdFormat format) override { _adsTracker.TrackAdAvailable(format); }
    void TrackAdShown(IAdShownAnalyticsEventProperties& properties) override { _adsTracker.TrackAdShown(properties); }
    void TrackAdRevenue(IAdRevenueAnalyticsEventProperties& revenue) override { _adsTracker.TrackAdRevenue(revenue); }
    // Loading, calling, clicking and closing an ad send nothing. An ad that becomes available is
    // reported by `TrackAdAvailable` instead.
    void TrackAdLoaded(IAdAnalyticsEventProperties&) override {}
    void TrackAdCalled(IAdShownAnalyticsEventProperties&) override {}
    void TrackAdClicked(IAdAnalyticsEventProperties&) override {}
    void TrackAdClosed(IAdAnalyticsEventProperties&) override {}

    void TrackPurchase(IPurchaseAnalyticsProperties& purchase) override { _purchasingTracker.TrackPurchase(purchase); }
    // Of the purchasing calls only `TrackPurchase` has an effect; failures, trials and purchase
    // counts are dropped.
    void TrackPurchaseFailed(IPurchaseFailedAnalyticsProperties&) override {}
    void TrackStartSubscriptionTrial(IStartSubscriptionTrialAnalyticsProperties&) override {}
    void AddPurchasesCount(int) override {}

    // Dereferences the pointer without a check, so the adapter has to exist before a helper sends
    // anything. The tracker keeps ownership, and the reference is good only while the tracker
    // lives.
    IAttributionSdkAdapter& Wrapper() const { return *_sdkAdapter; }
    const IAttributionSdkAdapterFactory& WrapperFactory() const { return *_wrapperFactory; }
    const AttributionInternal::CommonPropertiesService& CommonProperties() const { return _commonProperties; }
    // Can return a mutable logger from a const method because a const `unique_ptr` does not make
    // its target const.
    ISimpleLogger& Logger() const { return *_logger; }

private:
    void LogResults(IAttributionConfigWrapper& config);
    Engine::Task<> EndFirstSessionDelayWhenAllowed();
    void TrackLevelFinished(ILevelFinishedAnalyticsProperties& level, const std::string& result,
                            const EventExtras& extras);

    std::unique_ptr<ISimpleLogger> _logger;
    // Wrappers have to come from the same kind of factory as `_sdkAdapter`, since the adapter
    // casts them back to its own concrete types and a foreign wrapper makes that cast throw.
    std::unique_ptr<IAttributionSdkAdapterFactory> _wrapperFactory;
    std::unique_ptr<IAttributionSdkAdapter> _sdkAdapter;
    AttributionInternal::CommonPropertiesService _commonProperties;
    AttributionInternal::AttributionService _attributionService;
    // The helpers get `*this` while the tracker is still being constructed, so their constructors
    // must not call into it; the ads tracker's only binds the reference. They are declared after
    // the adapter and the factory, and so are destroyed before them. The reference also ties them
    // to this address.
    AttributionInternal::DailyUserLifetimeService _dailyUserLifetimeService{*this};
    AttributionInternal::AdsTracker _adsTracker{*this};
    AttributionInternal::PurchasingTracker _purchasingTracker{*this};
    std::string _userID;
    bool _consentStatusReady = false;
    // Declared last and therefore destroyed first, while the members that work started under it
    // may use are still alive.
    Engine::Scope _scope;
};

}
