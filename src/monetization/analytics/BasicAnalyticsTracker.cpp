/*
 * Takes the reports of the game and its services and spreads them over the registered modules by
 * capability. Most reports first run RefreshCommonProperties, so the modules hold current times
 * and context before the report itself arrives. The constructor opens the session, listens to the
 * log and starts waiting for the backend services. Initialize reports the start at once, but the
 * module switches, the full set of user properties and the test report wait for the
 * configuration's callback.
 */
#include "monetization/analytics/BasicAnalyticsTracker.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Waits.h"
#include "engine/core/platform/Platform.h"
#include "framework/config/Config.h"
#include "framework/util/SharedPrefs.h"
#include "monetization/analytics/NamedEvents.h"
#include "monetization/analytics/PropertyValues.h"
#include "monetization/analytics/TestsReport.h"
#include "vessra/core/services/LogUtil.h"
#include "vessra/core/services/VessraServices.h"

#include <cmath>
#include <utility>

namespace Corvana::Framework
{

namespace
{
using Engine::Json;
using NamedEvents::PropertiesOf;

constexpr auto INSTALL_DATE_KEY = "installDateTS";

// Returns the count with this call included: the first call for a key stores and returns 1.
int IncrementPreference(const std::string& key)
{
    const int value = SharedPrefs::GetInt(key, 0) + 1;
    SharedPrefs::SetInt(key, value);
    return value;
}
}

BasicAnalyticsTracker::BasicAnalyticsTracker()
{
    _commonEventProperties.SetAppVersion(Engine::Platform::Device().ApplicationVersion);
    // This read and the next are made for their effect. The first counts the run as a session; the
    // second loads the stored total, without which SetTotalInAppTime would ignore each update.
    _commonEventProperties.SessionId();
    _commonEventProperties.TotalInAppTime();
    Engine::Console::OnMessage().Add(this, &BasicAnalyticsTracker::OnLogMessage);
    SetVessraCommunicatorTracker();
}

BasicAnalyticsTracker::~BasicAnalyticsTracker()
{
    LeaveVessraServices();
}

void BasicAnalyticsTracker::RegisterTracker(std::shared_ptr<IAnalyticsTrackerModule> tracker, std::string configKey)
{
    _trackers.Add(std::move(tracker), std::move(configKey));
}

void BasicAnalyticsTracker::Initialize(Config& config)
{
    // Set before the configuration is ready, so it is sent again from the cache in
    // OnConfigInitialized.
    SetUserProperty("BuildTarget", std::string(Sdk::StoreNames::ANDROID_STORE));
    TrackAppStart();
    _trackers.ForEachTracker<IAttributionAnalyticsSource>(
        [&](IAttributionAnalyticsSource& source) { source.RegisterAttributionTracker(config); });
    config.AddOnInitializedCallback(this, &BasicAnalyticsTracker::OnConfigInitialized);
    // Reading the id again does not count another session: the number is remembered after the
    // first read, so both services get the same one.
    _testsActivationService.Start(_commonEventProperties.SessionId(), config);
    _vessraTestsService.Initialize(_commonEventProperties.SessionId());
}

void BasicAnalyticsTracker::Dispose()
{
    // Cleared first, so that a task still waiting for the backend services ends here and cannot
    // register the hub after it has left.
    _scope.Clear();
    _testsActivationService.Dispose();
    LeaveVessraServices();
}

void BasicAnalyticsTracker::OnConfigInitialized(Config& config)
{
    // The switches come first, so that the user properties and the test report go out with the
    // configuration's choices in force.
    _trackers.ApplySwitches(config);
    SendAllUserProperties();
    TrackTests(config);
}

void BasicAnalyticsTracker::SetEnabled(bool enabled)
{
    _trackers.Call(&IEventAnalyticsTracker::SetEnabled, enabled);
}

// The session

void BasicAnalyticsTracker::TrackAppStart()
{
    // A stored 0 means that no date is known, and the present time is then taken. Later runs keep
    // the stored date and only work out the day number and the text again.
    if (const int installed = SharedPrefs::GetInt(INSTALL_DATE_KEY, 0))
        RefreshInstallDate(installed);
    else
        SetRegistrationTimestamp(static_cast<int>(Engine::Time::UnixSeconds()));
    TrackEvent("App started", {{"count", _commonEventProperties.SessionId()}});
}

void BasicAnalyticsTracker::SetRegistrationTimestamp(int regTS)
{
    const int known = SharedPrefs::GetInt(INSTALL_DATE_KEY, 0);
    // The date can only move back. With 1000 known, 1200 and 1000 are ignored and 900 is stored;
    // with nothing known, any positive time is taken.
    if (regTS <= 0 || (known != 0 && regTS >= known))
        return;
    SharedPrefs::SetInt(INSTALL_DATE_KEY, regTS);
    RefreshInstallDate(regTS);
}

// Updates the day number and the date text together, so that they agree. The modules get both at
// the next RefreshCommonProperties.
void BasicAnalyticsTracker::RefreshInstallDate(int installTimestamp)
{
    _commonEventProperties.SetInstallDate(installTimestamp);
    const Engine::UtcTime date{std::chrono::seconds(installTimestamp)};
    _context.Set("installDate", Engine::ToText(date, "MM/dd/yyyy HH:mm:ss"));
}

void BasicAnalyticsTracker::RefreshCommonProperties()
{
    Json& custom = _commonEventProperties.CustomProperties;
    // Merged into the map, not put in its place: custom properties from elsewhere stay, but a
    // context value wins on an equal key.
    custom.update(_context.Flatten());
    _commonEventProperties.SetSessionTime(Engine::Time::Real() - _sessionStart);
    CountForegroundTime();
    // A frame of 0.02 s gives 50. A frame of zero length is skipped to avoid the division, and one
    // of 4 s rounds 0.25 down to 0; in both cases the previous value stays.
    if (const float frame = Engine::Time::UnscaledDelta(); frame > 0)
        if (const auto fps = static_cast<int>(std::lrint(1 / frame)); fps > 0)
            custom["fps"] = fps;

    // Runs after the built-in updates and before the hand-over, so a subclass sees current values
    // and can still replace them.
    UpdateCommonEventProperties();
    _trackers.Call(&ICommonEventPropertiesTracker::SetCommonEventProperties, _commonEventProperties);
}

// Adds the time since the last count, unless the application was paused. The mark moves on either
// way, so paused time is dropped and not added later. Counted at 10 s, a pause at 15 s adds 5, the
// return at 40 s adds nothing, and a count at 42 s adds 2.
void BasicAnalyticsTracker::CountForegroundTime()
{
    const Engine::Seconds now = Engine::Time::Real();
    const Engine::Seconds portion = now - std::exchange(_countedUntil, now);
    if (!_actualPauseStatus)
        _commonEventProperties.SetTotalInAppTime(_commonEventProperties.TotalInAppTime() + portion);
}

void BasicAnalyticsTracker::OnApplicationPause(bool pause)
{
    if (pause == _actualPauseStatus)
        return;
    // Must come before the flag changes, since the time up to now belongs to the old state.
    // Otherwise the last stretch before a pause would be lost and the pause itself counted as
    // play.
    CountForegroundTime();
    _actualPauseStatus = pause;
    RefreshCommonProperties();
    _trackers.CallOrSend(&IOnApplicationPauseListener::OnApplicationPause, pause, NamedEvents::PauseEvent(pause),
                         nullptr);
}

void BasicAnalyticsTracker::OnApplicationFocus(bool focus)
{
    // Losing focus does not stop the foreground count; only a pause does.
    RefreshCommonProperties();
    _trackers.Call(&IOnApplicationFocusListener::OnApplicationFocus, focus);
}

// Named events and errors

void BasicAnalyticsTracker::TrackEvent(const std::string& type, const Json& properties)
{
    RefreshCommonProperties();
    // The properties may be null, as the overload without them passes nullptr. The type is
    // repeated inside the properties.
    _trackers.Call(&IEventAnalyticsTracker::TrackEvent, type, Merged(properties, {{"_event_type_", type}}));
}

void BasicAnalyticsTracker::TrackAppReady()
{
    TrackEvent("App ready");
}

void BasicAnalyticsTracker::OnPolicyShown()
{
    TrackEvent("Policy Shown");
}

void BasicAnalyticsTracker::TrackPolicyApproved()
{
    TrackEvent("Policy Approved");
}

void BasicAnalyticsTracker::TrackPolicyTermsPressed()
{
    TrackEvent("Policy Terms Pressed");
}

void BasicAnalyticsTracker::TrackStoreReview()
{
    TrackEvent("Native store review dialog called");
}

void BasicAnalyticsTracker::TrackNotificationReceived(INotificationReceivedAnalyticsProperties& properties)
{
    RefreshCommonProperties();
    _trackers.Call(&INotificationsAnalyticsTracker::TrackNotificationReceived, properties);
}

void BasicAnalyticsTracker::TrackError(const std::string& name, const std::exception_ptr& exception,
                                       const Json& properties)
{
    RefreshCommonProperties();
    Json event = Merged(properties, {{"type", "Exception"}, {"logh", name}});
    if (exception)
    {
        // A name "Load" with the description "timeout" becomes "Load - timeout".
        event["logh"] = name + " - " + Engine::Describe(exception);
        event["stackTrace"] = ""; // A C++ exception does not know where it was thrown.
        event["exception"] = Vessra::LogUtil::GetReducedException(exception);
    }
    _trackers.ForEachTracker<IErrorAnalyticsTracker, IEventAnalyticsTracker>(
        [&](IErrorAnalyticsTracker& tracker) {
            // Error modules get the name and the exception, if there is one. The caller's
            // properties and the stack trace go only into the "Error" event.
            if (exception)
                tracker.TrackError(exception, name);
            else
                tracker.TrackError(name, std::nullopt);
        },
        [&](IEventAnalyticsTracker& tracker) { tracker.TrackEvent("Error", event); });
}

void BasicAnalyticsTracker::OnLogMessage(const Engine::LogMessage& message)
{
    // Other channels are ignored. There is no exception object here, so the text serves as the
    // name and the log's stack trace travels in the properties.
    if (message.channel == Engine::LogChannel::Exception)
        TrackError(message.text, nullptr, {{"stackTrace", message.stackTrace}});
}

// The user

void BasicAnalyticsTracker::SetUserId(const std::string& id)
{
    _trackers.Call(&IUserIdAnalyticsTracker::SetUserId, id);
}

void BasicAnalyticsTracker::SetUserProperty(const std::string& name, const UserPropertyValue& value)
{
    if (_userProperties.Take(name, value))
        _trackers.Call(&ISetUserPropertyAnalyticsTracker::SetUserProperty, name, value);
}

// Ends in the overload above, which keeps the check for a changed value in one place.
void BasicAnalyticsTracker::SetUserProperty(const std::string& name, const std::string& value)
{
    SetUserProperty(name, UserPropertyValue(value));
}

void BasicAnalyticsTracker::AddUserProperty(const std::string& name, int value)
{
    // With 3 as the last value, adding 2 sends 5, not the difference.
    SetUserProperty(name, _userProperties.AsInt(name) + value);
}

// Calls the modules directly, because SetUserProperty would drop these values as unchanged.
void BasicAnalyticsTracker::SendAllUserProperties()
{
    // A copy, since a module may set a property in turn.
    for (const auto& [name, value] : UserPropertyCache::Values(_userProperties.All()))
        _trackers.Call(&ISetUserPropertyAnalyticsTracker::SetUserProperty, name, value);
}

// Levels

// The record's own map goes to every event module, once the first of them needs it.
template <class Record>
void BasicAnalyticsTracker::SendLevelEvent(const std::string& eventName, Record& record)
{
    // Stays null when no module takes events, and the record is then left as it was.
    const Json* properties = nullptr;
    _trackers.ForEachTracker<IEventAnalyticsTracker>([&](IEventAnalyticsTracker& tracker) {
        if (!properties)
            properties = &NamedEvents::AddLevelProperties(record);
        tracker.TrackEvent(eventName, *properties);
    });
}

void BasicAnalyticsTracker::TrackLevelStarted(ILevelStartedAnalyticsProperties& properties)
{
    TrackLevelStarted("Level Start", properties);
}

void BasicAnalyticsTracker::TrackLevelCompleted(ILevelCompletedAnalyticsProperties& properties)
{
    TrackLevelCompleted("Level Finish", properties);
}

void BasicAnalyticsTracker::TrackLevelFailed(ILevelFailedAnalyticsProperties& properties)
{
    // A completed and a failed level share this event name, so the name alone does not tell the
    // outcome.
    TrackLevelFailed("Level Finish", properties);
}

void BasicAnalyticsTracker::TrackLevelStarted(const std::string& eventName,
                                              ILevelStartedAnalyticsProperties& properties)
{
    RefreshCommonProperties();
    // Comes before SendLevelEvent, so these modules see the record before the level properties are
    // added to it. A module with both capabilities gets this call and the event.
    _trackers.Call(&ILevelProgressAnalyticsTracker::TrackLevelStarted, properties);
    SendLevelEvent(eventName, properties);
}

void BasicAnalyticsTracker::TrackLevelCompleted(const std::string& eventName,
                                                ILevelCompletedAnalyticsProperties& properties)
{
    // Raised before the refresh, so the event already carries the new maximum: after level 8 with
    // a maximum of 7, the modules get 8.
    _commonEventProperties.SetMaxLevel(properties.LevelNumber);
    RefreshCommonProperties();
    _trackers.Call(&ILevelProgressAnalyticsTracker::TrackLevelCompleted, properties);
    SendLevelEvent(eventName, properties);
}

void BasicAnalyticsTracker::TrackLevelFailed(const std::string& eventName, ILevelFailedAnalyticsProperties& properties)
{
    RefreshCommonProperties();
    _trackers.Call(&ILevelProgressAnalyticsTracker::TrackLevelFailed, properties);
    SendLevelEvent(eventName, properties);
}

// Ads

void BasicAnalyticsTracker::TrackAdSdkInitialized()
{
    // Kept as the starting point for "time_from_sdk_init" in TrackAdAvailable.
    _adSdkInitializedTime = Engine::Time::UtcNow();
    RefreshCommonProperties();
    _trackers.Call(&IAdSdkInitializedTracker::TrackAdSdkInitialized);
}

void BasicAnalyticsTracker::TrackAdLoaded(IAdAnalyticsEventProperties& properties)
{
    const AdFormat format = properties.AdInfo.AdFormat;
    // A format without an ad type is not reported at all, and does not enter the set of available
    // formats.
    if (NamedEvents::AdType(format).is_null())
        return;
    RefreshCommonProperties();
    // The insertion succeeds once per format, so "Ad available" is sent for the first load of a
    // format in this run, while TrackAdLoaded follows each load.
    if (_availableFormats.insert(format).second)
        TrackAdAvailable(format);
    _trackers.Call(&IAdStatusAnalyticsTracker::TrackAdLoaded, properties);
}

void BasicAnalyticsTracker::TrackAdAvailable(AdFormat format)
{
    // Built on demand, since building it counts the event.
    Json event;
    _trackers.ForEachTracker<IAdAvailableTracker, IEventAnalyticsTracker>(
        [&](IAdAvailableTracker& tracker) { tracker.TrackAdAvailable(format); },
        [&](IEventAnalyticsTracker& tracker) {
            // The first event module builds the event and the others reuse it, so the stored count
            // rises by one however many modules there are, and not at all when there are none.
            if (event.is_null())
                event = {{"type", NamedEvents::AdType(format)},
                         {"time_from_sdk_init", SecondsSince(_adSdkInitializedTime)},
                         {"eventCount", IncrementPreference("Analytics.AdLoadedCount" + ToString(format))}};
            tracker.TrackEvent("Ad available", event);
        });
}

void BasicAnalyticsTracker::TrackAdCalled(IAdShownAnalyticsEventProperties& properties)
{
    RefreshCommonProperties();
    _trackers.CallOrSend(&IAdStatusAnalyticsTracker::TrackAdCalled, properties, "Ad called", PropertiesOf(properties));
}

void BasicAnalyticsTracker::TrackAdShown(IAdShownAnalyticsEventProperties& properties)
{
    RefreshCommonProperties();
    // Goes to the modules without passing the cache, so it is sent for each rewarded ad and is not
    // part of SendAllUserProperties.
    if (const auto* rewarded = AsRewarded(properties))
        _trackers.ForEachTracker<IUserPropertiesAnalyticsTracker>([&](IUserPropertiesAnalyticsTracker& tracker) {
            tracker.SetUserProperty("rewardAdCount", rewarded->TotalRewardedAdsCount);
        });
    _trackers.CallOrSend(&IAdStatusAnalyticsTracker::TrackAdShown, properties, "Ad shown", PropertiesOf(properties));
}

void BasicAnalyticsTracker::TrackAdClicked(IAdAnalyticsEventProperties& properties)
{
    RefreshCommonProperties();
    // No named event stands in for a click, so modules without the ad capability hear nothing of
    // it.
    _trackers.Call(&IAdStatusAnalyticsTracker::TrackAdClicked, properties);
}

void BasicAnalyticsTracker::TrackAdClosed(IAdAnalyticsEventProperties& properties)
{
    RefreshCommonProperties();
    _trackers.Call(&IAdStatusAnalyticsTracker::TrackAdClosed, properties);
}

void BasicAnalyticsTracker::TrackAdRevenue(IAdRevenueAnalyticsEventProperties& properties)
{
    RefreshCommonProperties();
    _trackers.Call(&IAdRevenueAnalyticsTracker::TrackAdRevenue, properties);
}

void BasicAnalyticsTracker::TrackConsentStatus(ConsentStatus status)
{
    _trackers.Call(&IConsentTracker::TrackConsentStatus, status);
}

// Purchases

void BasicAnalyticsTracker::TrackPurchase(IPurchaseAnalyticsProperties& properties)
{
    RefreshCommonProperties();
    _trackers.CallOrSend(&IPurchasingAnalyticsTracker::TrackPurchase, properties, "Purchase", PropertiesOf(properties));
}

void BasicAnalyticsTracker::TrackPurchaseFailed(IPurchaseFailedAnalyticsProperties& properties)
{
    RefreshCommonProperties();
    _trackers.CallOrSend(&IPurchasingAnalyticsTracker::TrackPurchaseFailed, properties, NamedEvents::PURCHASE_FAILED,
                         PropertiesOf(properties));
}

void BasicAnalyticsTracker::TrackStartSubscriptionTrial(IStartSubscriptionTrialAnalyticsProperties& properties)
{
    RefreshCommonProperties();
    _trackers.CallOrSend(&IPurchasingAnalyticsTracker::TrackStartSubscriptionTrial, properties,
                         NamedEvents::START_SUBSCRIPTION_TRIAL, PropertiesOf(properties));
}

void BasicAnalyticsTracker::AddPurchasesCount(int count)
{
    _trackers.Call(&IPurchasingAnalyticsTracker::AddPurchasesCount, count);
}

// Experiments

void BasicAnalyticsTracker::TrackTests(const Config& config)
{
    const TestsReport report(config);
    if (report.TestName() && !report.TestName()->empty())
        Engine::Console::Info("TestName = " + *report.TestName());
    // Set even when there is no test name; the check above only guards the console line.
    SetUserProperty("testName", report.TestName());
    for (const auto& [key, value] : report.Changed())
        SetUserProperty(key, value);

    RefreshCommonProperties();
    _trackers.Call(&IABTestsAnalyticsTracker::TrackABTests, report.Changed());
    // Marked only after the changes have been handed to the modules.
    report.MarkReported();
    Engine::Console::Info(report.Text());
}

void BasicAnalyticsTracker::SendTestsActivationEvent(const std::string& eventName, const Json& properties)
{
    Engine::Console::Info("[BasicAnalyticsTracker] SendTestsActivationEvent");
    RefreshCommonProperties();
    // The first argument is for the typed method, the second is the body of the named event for
    // modules without it.
    _trackers.CallOrSend(&ITestsActivationAnalyticsTracker::TrackTestsActivationEvent, properties, eventName,
                         properties);
}

// The backend client

bool BasicAnalyticsTracker::CheckErrorCodeTracking(const std::string&, const std::string& errorCode)
{
    // The message type plays no part; one error code is singled out.
    return errorCode != "userNotInClan";
}

void BasicAnalyticsTracker::SetVessraCommunicatorTracker()
{
    _scope.Run(SetVessraServicesAnalyticsTracker());
}

Engine::Task<> BasicAnalyticsTracker::SetVessraServicesAnalyticsTracker()
{
    // Not before the next frame: the hub may still be under construction, and has no modules yet.
    co_await Engine::NextFrame();
    // Analytics() is not touched until the services report that they are initialized.
    co_await Engine::WaitUntil(&Vessra::VessraServices::IsInitialized);
    Vessra::VessraServices::Analytics().SetTracker(this);
    // Records that this hub set the tracker, so that LeaveVessraServices resets it only in that
    // case.
    _tracksVessra = true;
}

void BasicAnalyticsTracker::LeaveVessraServices()
{
    // The flag is cleared in the same step, so Dispose followed by the destructor resets the
    // tracker once.
    if (std::exchange(_tracksVessra, false))
        Vessra::VessraServices::Analytics().SetTracker(nullptr);
}

}
