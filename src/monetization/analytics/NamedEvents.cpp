/*
 * Turns typed analytics records into the JSON properties of named events. Ad, purchase and trial
 * records give a new object, while level records get their keys written into their own custom
 * properties. The overloads for a completed and a failed level go through one helper, which first
 * applies the progress overload and then adds the time and the reason.
 */
#include "monetization/analytics/NamedEvents.h"

#include "engine/core/Format.h"
#include "monetization/analytics/PropertyValues.h"

#include <utility>

namespace Corvana::Framework::NamedEvents
{

using Engine::Json;

namespace
{
// A finished level binds to the progress overload, which is what keeps this call from recursing.
// Custom properties named "time" or "reason" are overwritten, and a level time of 92.7 seconds is
// stored as 92.
const Json& Finished(ILevelFinishedAnalyticsProperties& level, const std::string& reason)
{
    AddLevelProperties(level);
    level.CustomProperties["time"] = WholeSeconds(level.LevelTime);
    level.CustomProperties["reason"] = reason;
    return level.CustomProperties;
}
}

Json AdType(AdFormat format)
{
    switch (format)
    {
    case AdFormat::Banner: return "BANNER";
    case AdFormat::Interstitial: return "INTERSTITIAL";
    case AdFormat::Rewarded: return "REWARDED";
    }
    // Reached by a format that has no case above. The ad overload of `PropertiesOf` tests for this
    // null and leaves the key out.
    return nullptr;
}

Json PropertiesOf(IAdAnalyticsEventProperties& ad)
{
    Json properties = Json::object();
    // A format without a name goes without a type, rather than with an empty one.
    if (Json type = AdType(ad.AdInfo.AdFormat); !type.is_null())
        properties["type"] = std::move(type);
    // The placement goes out under two keys, so a change to one must be made to the other.
    properties["location"] = ad.AdInfo.Placement;
    properties["ad_placement"] = ad.AdInfo.Placement;
    return properties;
}

Json PropertiesOf(IPurchaseAnalyticsProperties& purchase)
{
    // Read once, so that the code, the amount and its text come from the same price.
    const Sdk::ProductMetadata price = purchase.Price();
    return {{"id", purchase.Product.Id},
            {"storeSpecificId", purchase.Product.StoreSpecificId},
            {"isoCurrencyCode", price.IsoCurrencyCode},
            {"localizedPrice", price.LocalizedPrice()},
            {"localizedPriceString", price.LocalizedPriceString}};
}

Json PropertiesOf(IPurchaseFailedAnalyticsProperties& failure)
{
    return {{"id", failure.ProductID}, {"location", failure.Location}, {"reason", failure.Reason}};
}

Json PropertiesOf(IStartSubscriptionTrialAnalyticsProperties& trial)
{
    return {{"id", trial.ProductID}, {"priceUsd", trial.PriceUsd}};
}

const Json& AddLevelProperties(ILevelProgressAnalyticsProperties& level)
{
    // A reference into the record: the keys are added in place, and the returned reference is good
    // for as long as the record's properties are.
    Json& properties = level.CustomProperties;
    if (properties.is_null())
        properties = Json::object();
    properties["level"] = level.LevelNumber;
    // Level 7 with a missing or empty name is sent as "Level7".
    properties["levelName"] = TextOr(level.LevelName, Engine::Format("Level{0}", level.LevelNumber));
    if (level.LevelLine && !level.LevelLine->empty())
        properties["levelLine"] = *level.LevelLine;
    return properties;
}

const Json& AddLevelProperties(ILevelCompletedAnalyticsProperties& level)
{
    return Finished(level, "WIN");
}

const Json& AddLevelProperties(ILevelFailedAnalyticsProperties& level)
{
    // A missing or empty reason becomes "LOSE", while a completed level has the fixed reason
    // "WIN".
    return Finished(level, TextOr(level.Reason, "LOSE"));
}

}
