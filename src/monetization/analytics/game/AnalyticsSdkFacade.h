#pragma once

#include "monetization/analytics/game/GameAnalyticsSdkWrapper.h"
#include "sdk/GameAnalytics.h"

#include <functional>
#include <string>

namespace Corvana::Framework
{

struct GameAnalyticsAdRevenueInfo
{
    double Revenue = 0;
    std::string AdProvider;
    std::string AdID;
    std::string Location;
};

/// The way to the game-analytics SDK. A call is lost before `Init`, queued while the SDK starts, and made at once when
/// it is ready. Calls reach the SDK one at a time, in order and on the main thread, and one that throws is logged
/// and harms no other. `Init` is for the main thread; the calls may come from any.
class AnalyticsSdkFacade
{
public:
    using AdType = Sdk::IGameAnalytics::AdType;
    using Progression = Sdk::IGameAnalytics::Progression;

    static IGameAnalyticsSdkWrapper& Instance();
    static bool Initialized() { return Instance().Initialized(); }

    /// The callback runs once the SDK is ready and has been given the queued calls.
    static void Init(std::function<void()> callback = {});

    static void SetUserAttribute(std::string name, Sdk::IGameAnalytics::Attribute value);
    static void TrackEvent(std::string name, Sdk::IGameAnalytics::Parameters parameters = {});
    static void TrackInAppPurchase(std::string store, std::string currency, float price, std::string itemID,
                                   std::string category);

    static void TrackAdRevenue(AdType adType, GameAnalyticsAdRevenueInfo info);
    static void TrackBannerAdRevenue(const GameAnalyticsAdRevenueInfo& info);
    static void TrackInterstitialAdRevenue(const GameAnalyticsAdRevenueInfo& info);
    static void TrackRewardedAdRevenue(const GameAnalyticsAdRevenueInfo& info);

    static void TrackProgressionEvent(Progression kind, std::string environment, std::string stage);
    static void TrackProgressionStartedEvent(const std::string& environment, const std::string& stage);
    static void TrackProgressionCompletedEvent(const std::string& environment, const std::string& stage);
    static void TrackProgressionFailedEvent(const std::string& environment, const std::string& stage);

    static void InvokeWhenInitialized(std::function<void()> action);

private:
    static void ProcessEventsQueue();
};

}
