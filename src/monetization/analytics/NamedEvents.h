#pragma once

#include "engine/core/Json.h"
#include "monetization/analytics/contracts/AdAnalytics.h"
#include "monetization/analytics/contracts/LevelAnalytics.h"
#include "monetization/analytics/contracts/PurchasingAnalytics.h"

/// Typed records as named events, the same for the hub and for every module that sends them.
namespace Corvana::Framework::NamedEvents
{

inline constexpr auto PURCHASE_FAILED = "Purchase Failed";
inline constexpr auto START_SUBSCRIPTION_TRIAL = "Start Subscription Trial";
inline constexpr auto SUBSCRIPTION_ACTIVATION = "Subscription Activation";
inline constexpr auto PUSH_OPEN = "push_open";

constexpr const char* PauseEvent(bool pause)
{
    return pause ? "Application Paused" : "Application Unpaused";
}

/// "BANNER", "INTERSTITIAL" or "REWARDED"; null for any other format.
Engine::Json AdType(AdFormat format);

Engine::Json PropertiesOf(IAdAnalyticsEventProperties& ad);
Engine::Json PropertiesOf(IPurchaseAnalyticsProperties& purchase);
Engine::Json PropertiesOf(IPurchaseFailedAnalyticsProperties& failure);
Engine::Json PropertiesOf(IStartSubscriptionTrialAnalyticsProperties& trial);

/// These add the level's keys to the record's own custom properties, creating them when absent, and return them.
const Engine::Json& AddLevelProperties(ILevelProgressAnalyticsProperties& level);
const Engine::Json& AddLevelProperties(ILevelCompletedAnalyticsProperties& level);
const Engine::Json& AddLevelProperties(ILevelFailedAnalyticsProperties& level);

}
