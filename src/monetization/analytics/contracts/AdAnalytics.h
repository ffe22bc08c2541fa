/*
 * Defines the records that ad modules fill and the tracker interfaces that receive them. The
 * records build on one another: each carries the impression info, and the shown, rewarded and
 * revenue types add to it or narrow it. Tracker capabilities are separate interfaces over a common
 * base, so a module can implement just those it needs.
 */
#pragma once

#include "monetization/analytics/contracts/AnalyticsEventProperties.h"

#include <string>
#include <utility>

namespace Corvana::Framework
{

enum class AdFormat
{
    Banner,
    Interstitial,
    Rewarded
};

/// "Banner", "Interstitial" or "Rewarded"; the number for any other value.
std::string ToString(AdFormat format);

// Unknown is the first value, so a value-initialized status does not count as granted.
enum class ConsentStatus
{
    Unknown,
    NotRequired,
    Required,
    Obtained
};

// Required means that consent is still to be given, so it gives false, as Unknown does.
constexpr bool IsGranted(ConsentStatus status)
{
    return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

struct AdImpressionInfo
{
    // The field has the same name as its type, which is why the type is written with its namespace
    // here.
    Framework::AdFormat AdFormat = Framework::AdFormat::Banner;
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;
    /// In US dollars.
    double Revenue = 0;
    /// Filled only for revenue reports.
    std::string CountryCode;
};

using IAdImpressionInfo = const AdImpressionInfo;

struct AdAnalyticsEventProperties : AnalyticsEventProperties
{
    explicit AdAnalyticsEventProperties(AdImpressionInfo info) : AdInfo(std::move(info)) {}

    AdImpressionInfo AdInfo;
};

// Adds no data. The separate type lets the called and shown methods demand such a record, which
// may really be a rewarded one.
struct AdShownAnalyticsEventProperties : AdAnalyticsEventProperties
{
    using AdAnalyticsEventProperties::AdAnalyticsEventProperties;
};

// Passed on as a plain shown record; AsRewarded recovers this type and with it the count.
struct RewardedAdShownAnalyticsEventProperties : AdShownAnalyticsEventProperties
{
    explicit RewardedAdShownAnalyticsEventProperties(AdImpressionInfo info, int totalRewardedAdsCount = 0)
        : AdShownAnalyticsEventProperties(std::move(info)), TotalRewardedAdsCount(totalRewardedAdsCount)
    {
    }

    int TotalRewardedAdsCount;
};

struct AdRevenueAnalyticsEventProperties : AdAnalyticsEventProperties
{
    AdRevenueAnalyticsEventProperties(std::string adPlatform, AdImpressionInfo info)
        : AdAnalyticsEventProperties(std::move(info)), AdPlatform(std::move(adPlatform))
    {
    }

    // Stands beside the info's NetworkName, so one report can name both a platform and a network.
    std::string AdPlatform;
};

using IAdAnalyticsEventProperties = const AdAnalyticsEventProperties;
using IAdShownAnalyticsEventProperties = const AdShownAnalyticsEventProperties;
using IRewardedAdShownAnalyticsEventProperties = const RewardedAdShownAnalyticsEventProperties;
using IAdRevenueAnalyticsEventProperties = const AdRevenueAnalyticsEventProperties;

/// The record as that of a rewarded ad, or null when it is not one.
IRewardedAdShownAnalyticsEventProperties* AsRewarded(IAdShownAnalyticsEventProperties& properties);

/// What the ad modules hold. They test it for each capability below and skip the calls it does not take.
class IAdAnalyticsTracker
{
public:
    // Makes the base polymorphic, which a dynamic_cast to a capability needs.
    virtual ~IAdAnalyticsTracker() = default;
};

// The inheritance is virtual here and in the capabilities below, so a class that implements
// several has a single IAdAnalyticsTracker base and converts to it without ambiguity.
class IAdStatusAnalyticsTracker : public virtual IAdAnalyticsTracker
{
public:
    virtual void TrackAdLoaded(IAdAnalyticsEventProperties& properties) = 0;
    virtual void TrackAdCalled(IAdShownAnalyticsEventProperties& properties) = 0;
    virtual void TrackAdShown(IAdShownAnalyticsEventProperties& properties) = 0;
    virtual void TrackAdClicked(IAdAnalyticsEventProperties& properties) = 0;
    virtual void TrackAdClosed(IAdAnalyticsEventProperties& properties) = 0;
};

class IAdRevenueAnalyticsTracker : public virtual IAdAnalyticsTracker
{
public:
    virtual void TrackAdRevenue(IAdRevenueAnalyticsEventProperties& properties) = 0;
};

class IAdSdkInitializedTracker : public virtual IAdAnalyticsTracker
{
public:
    virtual void TrackAdSdkInitialized() = 0;
};

class IAdAvailableTracker : public virtual IAdAnalyticsTracker
{
public:
    /// The first ad of this format in this run has loaded.
    virtual void TrackAdAvailable(AdFormat format) = 0;
};

// Stands apart from the ad tracker base, so a module can take the consent status without being an
// ad tracker.
class IConsentTracker
{
public:
    virtual ~IConsentTracker() = default;

    virtual void TrackConsentStatus(ConsentStatus status) = 0;
};

}
