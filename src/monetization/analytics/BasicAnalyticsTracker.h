#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "framework/container/ApplicationListeners.h"
#include "framework/container/Service.h"
#include "monetization/analytics/AnalyticsContext.h"
#include "monetization/analytics/CommonAnalyticsEventProperties.h"
#include "monetization/analytics/TestsActivationService.h"
#include "monetization/analytics/TrackerModules.h"
#include "monetization/analytics/UserPropertyCache.h"
#include "monetization/analytics/VessraTestsService.h"
#include "monetization/analytics/contracts/AdAnalytics.h"
#include "monetization/analytics/contracts/AnalyticsTrackers.h"
#include "monetization/analytics/contracts/LevelAnalytics.h"
#include "monetization/analytics/contracts/PlatformAnalytics.h"
#include "monetization/analytics/contracts/PurchasingAnalytics.h"
#include "vessra/core/services/IVessraCommunicatorAnalyticsTracker.h"

#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Engine
{
struct LogMessage;
}

namespace Corvana::Framework
{

class Config;

/// The analytics hub: the one object that the game, the ads, the store and the backend client report to.
///
/// Each call goes to the registered modules that have its capability; for most calls a module that only takes events
/// gets a named event instead. The hub also keeps the common event properties current, sends a user property only when
/// it changes, and reports unhandled errors. Register the modules, then call `Initialize`. Main thread only.
class BasicAnalyticsTracker : public IAdStatusAnalyticsTracker,
                              public IAdRevenueAnalyticsTracker,
                              public IAdSdkInitializedTracker,
                              public IConsentTracker,
                              public IEventAnalyticsTracker,
                              public IOnApplicationFocusListener,
                              public IOnApplicationPauseListener,
                              public IDisposable,
                              public ILevelProgressAnalyticsTracker,
                              public INotificationsAnalyticsTracker,
                              public IPolicyAnalyticsTracker,
                              public IPurchasingAnalyticsTracker,
                              public Vessra::IVessraCommunicatorAnalyticsTracker,
                              public IStoreReviewAnalyticsTracker,
                              public IUserIdAnalyticsTracker,
                              public IUserPropertiesAnalyticsTracker
{
public:
    /// Counts this run as a session.
    BasicAnalyticsTracker();
    ~BasicAnalyticsTracker() override;

    /// `configKey` names the configuration flag that switches the module on and off.
    void RegisterTracker(std::shared_ptr<IAnalyticsTrackerModule> tracker, std::string configKey = {});

    /// Reports the application's start. `config` must outlive the hub.
    void Initialize(Config& config);

    /// Ends everything in the hub's scope and leaves the backend client. The modules are left alone.
    void Dispose() override;

    Engine::Scope& GetScope() { return _scope; }
    AnalyticsContext& Context() { return _context; }
    CommonAnalyticsEventProperties& CommonEventProperties() { return _commonEventProperties; }

    /// Takes the time as the installation's unless an earlier one is known.
    void SetRegistrationTimestamp(int regTS);

    bool Enabled() const override { return true; }
    void SetEnabled(bool enabled) override;

    void TrackEvent(const std::string& type, const Engine::Json& properties) override;
    void TrackEvent(const std::string& type) { TrackEvent(type, nullptr); }
    void TrackAppReady();
    void TrackError(const std::string& name, const std::exception_ptr& exception,
                    const Engine::Json& properties) override;

    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const UserPropertyValue& value) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    /// Settles the choice between the two above for a value that converts to both, as a string literal does.
    template <class Value>
    void SetUserProperty(const std::string& name, const Value& value)
    {
        SetUserProperty(name, UserPropertyValue(value));
    }

    /// Adds to the value last set in this run.
    virtual void AddUserProperty(const std::string& name, int value);

    void TrackLevelStarted(ILevelStartedAnalyticsProperties& properties) override;
    void TrackLevelCompleted(ILevelCompletedAnalyticsProperties& properties) override;
    void TrackLevelFailed(ILevelFailedAnalyticsProperties& properties) override;
    void TrackLevelStarted(const std::string& eventName, ILevelStartedAnalyticsProperties& properties);
    void TrackLevelCompleted(const std::string& eventName, ILevelCompletedAnalyticsProperties& properties);
    void TrackLevelFailed(const std::string& eventName, ILevelFailedAnalyticsProperties& properties);

    void TrackAdSdkInitialized() override;
    void TrackAdLoaded(IAdAnalyticsEventProperties& properties) override;
    void TrackAdCalled(IAdShownAnalyticsEventProperties& properties) override;
    void TrackAdShown(IAdShownAnalyticsEventProperties& properties) override;
    void TrackAdClicked(IAdAnalyticsEventProperties& properties) override;
    void TrackAdClosed(IAdAnalyticsEventProperties& properties) override;
    void TrackAdRevenue(IAdRevenueAnalyticsEventProperties& properties) override;
    void TrackConsentStatus(ConsentStatus status) override;

    void TrackPurchase(IPurchaseAnalyticsProperties& properties) override;
    void TrackPurchaseFailed(IPurchaseFailedAnalyticsProperties& properties) override;
    void TrackStartSubscriptionTrial(IStartSubscriptionTrialAnalyticsProperties& properties) override;
    void AddPurchasesCount(int count) override;

    void TrackNotificationReceived(INotificationReceivedAnalyticsProperties& properties) override;
    void TrackPolicyApproved() override;
    void TrackPolicyTermsPressed() override;
    void TrackStoreReview() override;
    void SendTestsActivationEvent(const std::string& eventName, const Engine::Json& properties);

    void OnApplicationPause(bool pause) override;
    void OnApplicationFocus(bool focus) override;

    /// True once a module is registered.
    bool IsInitialized() const override { return !_trackers.Empty(); }
    bool CheckErrorCodeTracking(const std::string& messageType, const std::string& errorCode) override;
    /// Becomes the backend client's tracker as soon as its services exist. The constructor does this.
    void SetVessraCommunicatorTracker();

protected:
    /// Lets a subclass add to `CommonEventProperties()` before the modules get them.
    virtual void UpdateCommonEventProperties() {}

private:
    void OnPolicyShown() override;
    void OnConfigInitialized(Config& config);
    void OnLogMessage(const Engine::LogMessage& message);
    Engine::Task<> SetVessraServicesAnalyticsTracker();
    void LeaveVessraServices();

    void TrackAppStart();
    void RefreshInstallDate(int installTimestamp);
    void RefreshCommonProperties();
    template <class Record>
    void SendLevelEvent(const std::string& eventName, Record& record);
    void CountForegroundTime();
    void TrackAdAvailable(AdFormat format);
    void SendAllUserProperties();
    void TrackTests(const Config& config);

    AnalyticsContext _context{"Root"};
    CommonAnalyticsEventProperties _commonEventProperties;
    TrackerModules _trackers;
    UserPropertyCache _userProperties;
    std::set<AdFormat> _availableFormats;
    std::optional<Engine::UtcTime> _adSdkInitializedTime;
    Engine::Seconds _sessionStart = Engine::Time::Real();
    Engine::Seconds _countedUntil = _sessionStart;
    bool _actualPauseStatus = false;
    bool _tracksVessra = false;
    Internal::TestsActivationService _testsActivationService{*this};
    Internal::VessraTestsService _vessraTestsService;
    Engine::Scope _scope;
};

}
