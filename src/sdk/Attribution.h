#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Sdk
{

/// Key and value pairs in the order they were added.
using AttributionParameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

/// Where an installation came from.
struct AttributionRecord
{
    std::optional<std::string> TrackerToken;
    std::optional<std::string> TrackerName;
    std::optional<std::string> Network;
    std::optional<std::string> Campaign;
    std::optional<std::string> AdGroup;
    std::optional<std::string> Creative;
    std::optional<std::string> ClickLabel;
    std::optional<std::string> CostType;
    std::optional<double> CostAmount;
    std::optional<std::string> CostCurrency;
    Engine::Json RawResponse;
    std::optional<std::string> SocialInstallReferrer;
};

struct AttributionEventResult
{
    std::string Message;
    std::string EventToken;
};

struct AttributionSessionResult
{
    std::string Message;
};

enum class AttributionEnvironment
{
    Sandbox,
    Production
};

struct AttributionConfig
{
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Sandbox;
    bool AllowSuppressLogLevel = false;

    std::optional<int> LogLevel;
    std::optional<bool> SendsInBackground;
    std::optional<bool> OpensDeferredDeeplinks;
    /// Holds everything back until `EndFirstSessionDelay`.
    std::optional<bool> DelaysFirstSession;

    std::function<void(const AttributionEventResult&)> OnEventSuccess;
    std::function<void(const AttributionEventResult&)> OnEventFailure;
    std::function<void(const AttributionSessionResult&)> OnSessionSuccess;
    std::function<void(const AttributionSessionResult&)> OnSessionFailure;
    std::function<void(const AttributionRecord&)> OnAttributionChanged;
    std::function<void(const std::string& link)> OnDeferredDeeplink;
};

struct AttributionRevenue
{
    double Amount = 0;
    std::string Currency;
};

struct AttributionEvent
{
    std::string EventToken;
    std::optional<std::string> TransactionId;
    std::optional<AttributionRevenue> Revenue;
    AttributionParameters CallbackParameters;
    AttributionParameters PartnerParameters;
};

struct AttributionAdRevenue
{
    std::string Source;
    AttributionRevenue Revenue;
    std::string Network;
    std::string Placement;
    std::string Unit;
};

struct AttributionStoreSubscription
{
    std::string PriceMicros;
    std::string Currency;
    std::string Sku;
    std::optional<std::string> OrderId;
    std::string Signature;
    std::string PurchaseToken;
    /// Unix time in milliseconds.
    std::optional<std::string> PurchaseTime;
    AttributionParameters CallbackParameters;
};

/// What the player lets the service share with advertising partners.
struct AttributionThirdPartySharing
{
    struct Option
    {
        std::string Partner;
        std::string Name;
        std::string Value;
    };

    std::optional<bool> Enabled;
    std::vector<Option> Options;
};

/// The service that ties installations, milestones and revenue to the campaign that brought the player.
class IAttribution
{
public:
    static constexpr const char* NAME = "attribution";

    /// The `Source` of revenue that the ad mediation reported.
    static constexpr const char* AD_MEDIATION_SOURCE = "ad_mediation_sdk";
    /// The `Partner` that takes the advertising platform's consent signals.
    static constexpr const char* CONSENT_SIGNALS_PARTNER = "ad_platform_consent";

    virtual ~IAttribution() = default;

    virtual void Start(AttributionConfig config) = 0;
    virtual void EndFirstSessionDelay() = 0;

    /// Answers once the first session has been reported; with nothing when the service has no record.
    virtual void GetAttribution(std::function<void(const std::optional<AttributionRecord>&)> answer) = 0;

    /// Attaches the parameter to every later event, replacing one with the same key.
    virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;

    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
    virtual void TrackStoreSubscription(const AttributionStoreSubscription& subscription) = 0;
    virtual void TrackThirdPartySharing(const AttributionThirdPartySharing& sharing) = 0;
};

}
