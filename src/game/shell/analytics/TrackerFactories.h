#pragma once

#include <memory>
#include <string>

namespace Corvana::Framework
{
class AttributionTracker;
class ProductAnalyticsTracker;
}

namespace App
{

/// Sets up the attribution tracker with the tokens under "attribution" in the build settings.
struct AttributionTrackerFactory
{
    /// Empty until a tracker has been made.
    static inline std::string EVENT_ROUND_10_START;
    static inline std::string EVENT_ROUND_10_COMPLETED;
    static inline std::string EVENT_AD_AVAILABLE;

    static std::shared_ptr<Corvana::Framework::AttributionTracker> CreateAttributionTracker();
};

struct ProductAnalyticsTrackerFactory
{
    /// The name of the build setting that holds the key.
    static constexpr const char* API_KEY = "productAnalytics.apiKey";

    /// The tracker is off until the configuration switches it on.
    static std::shared_ptr<Corvana::Framework::ProductAnalyticsTracker> CreateProductAnalyticsTracker();
};

}
