/*
 * Turns the module's calls into `AnalyticsSdkFacade` calls. Events take one path: `TrackEvent`
 * checks the switch and merges the common properties in, then `SendEvent` turns the values into
 * text, logs them and sends them. The ads tracker comes back into `TrackEvent` with its
 * impressions, so they meet the same switch. Progression, user attributes and the push-open event
 * do not look at it.
 */
#include "monetization/analytics/game/GameAnalyticsTracker.h"

#include "engine/core/Format.h"
#include "engine/storage/Preferences.h"
#include "monetization/analytics/DefaultCommonEventPropertiesFormatter.h"
#include "monetization/analytics/NamedEvents.h"
#include "monetization/analytics/PropertyValues.h"
#include "monetization/analytics/game/AnalyticsSdkFacade.h"

#include <utility>

namespace Corvana::Framework
{

namespace
{
using Engine::Json;
using NamedEvents::PropertiesOf;

constexpr auto ENABLED_KEY = "GameAnalyticsTrackingEnabled";

std::string EnvironmentOf(ILevelProgressAnalyticsProperties& level)
{
    return TextOr(level.LevelLine, "Levels");
}

// A level numbered 7 that has no name is reported as "Level 7".
std::string StageOf(ILevelProgressAnalyticsProperties& level)
{
    return TextOr(level.LevelName, Engine::Format("Level {0}", level.LevelNumber));
}

// Tests the exact types first, so that an int stays an int and a flag stays a bool. Any other
// number, such as 2.5, becomes a double, and the rest goes out as the text that `PropertyText`
// makes.
Sdk::IGameAnalytics::Attribute AttributeOf(const UserPropertyValue& value)
{
    if (const int* number = value.As<int>())
        return *number;
    if (const bool* flag = value.As<bool>())
        return *flag;
    const Json other = value.ToJson();
    if (other.is_number())
        return other.get<double>();
    return PropertyText(other);
}
}

GameAnalyticsTracker::GameAnalyticsTracker(bool enabledByDefault)
    : _enabled(Engine::Preferences::GetInt(ENABLED_KEY, enabledByDefault) == 1),
      _logger(NoStackLoggerFactory::CreateLogger("GameAnalyticsTracker"))
{
}

void GameAnalyticsTracker::SetEnabled(bool enabled)
{
    _enabled = enabled;
    Engine::Preferences::SetInt(ENABLED_KEY, enabled);
}

void GameAnalyticsTracker::TrackEvent(const std::string& name, const Json& properties)
{
    if (_enabled && !name.empty())
        SendEvent(name, Merged(_commonEventProperties, properties));
}

// `properties` may be null: the loop then runs zero times, and the event goes out without
// parameters and is logged by its name alone.
void GameAnalyticsTracker::SendEvent(const std::string& name, const Json& properties)
{
    Sdk::IGameAnalytics::Parameters parameters;
    Json logged = Json::object();
    // The log takes the very text put into `parameters`, so it shows what is sent and not the
    // original JSON value.
    for (const auto& [key, value] : properties.items())
        logged[key] = parameters.emplace_back(key, PropertyText(value)).second;

    _logger->Log("TrackEvent - " + name + (properties.is_null() ? "" : " " + Engine::ToJsonText(logged)));
    AnalyticsSdkFacade::TrackEvent(name, std::move(parameters));
}

// `Fill` writes into the JSON that is merged with later events, while the ads tracker keeps a
// pointer to `commonProperties` and reads it at each impression. The object must therefore stay
// alive for as long as ads are tracked with it.
void GameAnalyticsTracker::SetCommonEventProperties(ICommonAnalyticsEventProperties& commonProperties)
{
    DefaultCommonEventPropertiesFormatter::Instance().Fill(_commonEventProperties, commonProperties);
    SetAdsTrackerCommonEventProperties(commonProperties);
}

void GameAnalyticsTracker::SetAdsTrackerCommonEventProperties(ICommonAnalyticsEventProperties& commonProperties)
{
    _adsTracker.SetCommonEventProperties(commonProperties);
}

void GameAnalyticsTracker::SetUserProperty(const std::string& name, const UserPropertyValue& value)
{
    AnalyticsSdkFacade::SetUserAttribute(name, AttributeOf(value));
}

void GameAnalyticsTracker::TrackNotificationReceived(INotificationReceivedAnalyticsProperties&)
{
    SendEvent(NamedEvents::PUSH_OPEN, nullptr);
}

void GameAnalyticsTracker::TrackLevelStarted(ILevelStartedAnalyticsProperties& properties)
{
    AnalyticsSdkFacade::TrackProgressionStartedEvent(EnvironmentOf(properties), StageOf(properties));
}

void GameAnalyticsTracker::TrackLevelCompleted(ILevelCompletedAnalyticsProperties& properties)
{
    AnalyticsSdkFacade::TrackProgressionCompletedEvent(EnvironmentOf(properties), StageOf(properties));
}

void GameAnalyticsTracker::TrackLevelFailed(ILevelFailedAnalyticsProperties& properties)
{
    AnalyticsSdkFacade::TrackProgressionFailedEvent(EnvironmentOf(properties), StageOf(properties));
}

void GameAnalyticsTracker::TrackPurchase(IPurchaseAnalyticsProperties& properties)
{
    // The purchase goes straight to the facade, past the check in `TrackEvent`, so the switch has
    // to be tested here as well.
    if (!_enabled)
        return;
    const Sdk::ProductMetadata price = properties.Price();
    AnalyticsSdkFacade::TrackInAppPurchase(std::string(Sdk::StoreNames::ANDROID_STORE), price.IsoCurrencyCode,
                                           static_cast<float>(price.LocalizedPrice()), properties.Product.Id,
                                           "purchase");
    // A subscription is reported twice: as a purchase above, and as an event of its own.
    if (properties.IsSubscription())
        TrackEvent(NamedEvents::SUBSCRIPTION_ACTIVATION, PropertiesOf(properties));
}

void GameAnalyticsTracker::TrackPurchaseFailed(IPurchaseFailedAnalyticsProperties& properties)
{
    TrackEvent(NamedEvents::PURCHASE_FAILED, PropertiesOf(properties));
}

void GameAnalyticsTracker::TrackStartSubscriptionTrial(IStartSubscriptionTrialAnalyticsProperties& properties)
{
    TrackEvent(NamedEvents::START_SUBSCRIPTION_TRIAL, PropertiesOf(properties));
}

}
