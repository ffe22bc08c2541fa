/*
 * Builds the attribution and product trackers from the build settings. The attribution tokens are
 * read section by section into the tracker and into the shared event names, which
 * `AnalyticsService` later sends by.
 */
#include "game/shell/analytics/TrackerFactories.h"

#include "engine/core/Text.h"
#include "engine/storage/BuildSettings.h"
#include "game/shell/config/AppDataContainer.h"
#include "monetization/analytics/attribution/AttributionTracker.h"
#include "monetization/analytics/product/ProductAnalyticsTracker.h"

namespace App
{

using Corvana::Framework::AttributionTracker;
using Corvana::Framework::ProductAnalyticsTracker;
using Engine::BuildSettings;

namespace
{

// Each key is a count written as text: a key "5" fills entry 5. Rows whose key is no number or
// whose token is no text are skipped silently.
void ReadTokenTable(AttributionTracker::Table& table, const std::string& setting)
{
    const Engine::Json tokens = BuildSettings::Get(setting);
    for (const auto& [key, token] : tokens.items())
    {
        if (const auto count = Engine::ParseInt(key); count && token.is_string())
            table[*count] = token.get<std::string>();
    }
}

// The tracker is given its tokens and tables before it is initialised with the app token. The
// event names are static, so a later call for another section replaces them for the whole game.
void StartWithTokens(AttributionTracker& tracker, const std::string& section)
{
    const auto token = [&](const char* name) { return BuildSettings::GetString(section + "." + name); };

    tracker.SetPurchaseToken(token("purchase"));
    tracker.SetLevelStartToken(token("levelStart"));
    tracker.SetLevelFinishToken(token("levelFinish"));
    tracker.SetTestsActivationToken(token("testsActivation"));
    tracker.SetAdLoadedToken(token("adLoaded"));
    ReadTokenTable(tracker.RewardedAdsCountTokens(), section + ".rewardedAdsCount");
    ReadTokenTable(tracker.LevelsStartedCountTokens(), section + ".levelsStartedCount");
    AttributionTrackerFactory::EVENT_ROUND_10_START = token("round10Start");
    AttributionTrackerFactory::EVENT_ROUND_10_COMPLETED = token("round10Completed");
    AttributionTrackerFactory::EVENT_AD_AVAILABLE = tracker.AdLoadedToken();

    tracker.Initialize(token("app"));
}

}

std::shared_ptr<AttributionTracker> AttributionTrackerFactory::CreateAttributionTracker()
{
    auto tracker = std::make_shared<AttributionTracker>();
    StartWithTokens(*tracker, "attribution.default");
    if (AppDataContainer::Instance().IsChinaBuildIos)
        StartWithTokens(*tracker, "attribution.china");

    // Registered only after the China section has been read, so that both names are tied to the
    // final tokens.
    tracker->RegisterToken("Round 10 Start", EVENT_ROUND_10_START);
    tracker->RegisterToken("Round 10 Completed", EVENT_ROUND_10_COMPLETED);
    return tracker;
}

std::shared_ptr<ProductAnalyticsTracker> ProductAnalyticsTrackerFactory::CreateProductAnalyticsTracker()
{
    auto tracker = std::make_shared<ProductAnalyticsTracker>(BuildSettings::GetString(API_KEY), false);
    tracker->SetCumulativeBannerRevenueMode(true);
    return tracker;
}

}
