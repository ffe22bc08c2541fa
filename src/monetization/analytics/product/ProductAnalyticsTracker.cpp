/*
 * Passes events, user properties, purchases and attribution to one SDK object, fetched in the
 * constructor. `TrackEvent` merges the common properties into what it sends, while purchase
 * revenue goes to the SDK directly, with only the purchase's own properties. The switch is not
 * tested on these paths: it is stored in the preferences and handed to the SDK as its offline
 * mode.
 */
#include "monetization/analytics/product/ProductAnalyticsTracker.h"

#include "engine/core/Console.h"
#include "engine/storage/Preferences.h"
#include "monetization/analytics/DefaultCommonEventPropertiesFormatter.h"
#include "monetization/analytics/NamedEvents.h"
#include "monetization/analytics/PropertyValues.h"
#include "sdk/Installed.h"

namespace Corvana::Framework
{

namespace
{
using Engine::Json;
using NamedEvents::PropertiesOf;

constexpr auto ENABLED_KEY = "ProductAnalyticsTrackingEnabled";
}

ProductAnalyticsTracker::ProductAnalyticsTracker(const std::string& apiKey, bool enabledByDefault)
    : _sdk(Sdk::Get<Sdk::IProductAnalytics>()),
      _enabled(Engine::Preferences::GetInt(ENABLED_KEY, enabledByDefault) == 1)
{
    // Offline mode and the other settings go in before `Initialize`, so that a disabled tracker is
    // already offline when the SDK starts.
    if (!_enabled)
        _sdk.SetOffline(true);
    _sdk.SetSessionEventsEnabled(true);
    _sdk.SetLoggingEnabled(true);
    _sdk.Initialize(apiKey);
}

void ProductAnalyticsTracker::SetEnabled(bool enabled)
{
    _enabled = enabled;
    Engine::Preferences::SetInt(ENABLED_KEY, enabled);
    _sdk.SetOffline(!enabled);
}

void ProductAnalyticsTracker::TrackEvent(const std::string& type, const Json& properties)
{
    _sdk.LogEvent(type, Merged(_commonEventProperties, properties));
}

void ProductAnalyticsTracker::SetCommonEventProperties(ICommonAnalyticsEventProperties& commonProperties)
{
    DefaultCommonEventPropertiesFormatter::Instance().Fill(_commonEventProperties, commonProperties);
}

void ProductAnalyticsTracker::OnApplicationPause(bool pause)
{
    // The banner revenue summed so far goes out first, so its event comes before the pause event.
    if (pause)
        FlushCumulativeBannerRevenue();
    TrackEvent(NamedEvents::PauseEvent(pause), nullptr);
}

void ProductAnalyticsTracker::SetUserProperty(const std::string& name, const UserPropertyValue& value)
{
    _sdk.SetUserProperty(name, value);
}

// Each entry becomes a user property as text, but keeps its JSON type in the "Attribution" event,
// which also carries the whole attribution as one string. With the prefix "src_", an entry
// "campaign" is named "src_campaign" in both places, so the prefix has to be set before this call.
void ProductAnalyticsTracker::SetAttribution(const Json& attribution)
{
    Json event;
    for (const auto& [key, value] : attribution.items())
    {
        SetUserProperty(_attributionPropertyPrefix + key, PropertyText(value));
        event[_attributionPropertyPrefix + key] = value;
    }
    const std::string json = Engine::ToJsonText(attribution);
    event[_attributionPropertyPrefix + "json"] = json;
    Engine::Console::Info(json);
    TrackEvent("Attribution", event);
}

void ProductAnalyticsTracker::SetDeeplink(const std::string& link)
{
    SetUserProperty(_attributionPropertyPrefix + "deeplink", link);
    Engine::Console::Info(_attributionPropertyPrefix + " deeplink complete");
}

void ProductAnalyticsTracker::TrackPurchase(IPurchaseAnalyticsProperties& properties)
{
    // A quantity of 1 makes `PriceUsd` the whole revenue of the purchase. A subscription is then
    // also reported as an event.
    _sdk.LogRevenue({.ProductId = properties.Product.StoreSpecificId,
                     .Quantity = 1,
                     .Price = properties.PriceUsd,
                     .Receipt = properties.Receipt,
                     .ReceiptSignature = properties.ReceiptSignature,
                     .RevenueType = "purchase",
                     .EventProperties = PropertiesOf(properties)});
    if (properties.IsSubscription())
        TrackEvent(NamedEvents::SUBSCRIPTION_ACTIVATION, PropertiesOf(properties));
}

void ProductAnalyticsTracker::TrackPurchaseFailed(IPurchaseFailedAnalyticsProperties& properties)
{
    TrackEvent(NamedEvents::PURCHASE_FAILED, PropertiesOf(properties));
}

void ProductAnalyticsTracker::TrackStartSubscriptionTrial(IStartSubscriptionTrialAnalyticsProperties& properties)
{
    TrackEvent(NamedEvents::START_SUBSCRIPTION_TRIAL, PropertiesOf(properties));
}

}
