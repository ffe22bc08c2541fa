#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Task.h"
#include "framework/container/Service.h"
#include "game/shell/config/ConfigKeys.h"

#include <array>
#include <vector>

namespace App
{

class AdService;
class AnalyticsService;
class ConfigImpl;

/// The game's view of its configuration: the keys, how far loading has got, and what is done once it is complete.
class AppConfig : public Corvana::Framework::Service, public ConfigKeys, public Engine::Scoped
{
public:
    /// Seconds between balls at the game speeds 1 to 5.
    using Timeouts = std::array<float, 5>;

    /// Items to a house.
    static constexpr int COLLECTION_ITEMS_COUNT = 10;

    static void Describe(Corvana::Framework::Descriptor<AppConfig>& type);

    AppConfig(AdService& adService, AnalyticsService& analyticsService, ConfigImpl& configImplementation);
    ~AppConfig() override;

    /// The saved or packaged values are there.
    static bool IsLocalInitialized();
    /// The configuration is complete, and has been applied and reported.
    static bool IsInitialized();
    /// False until the configuration is complete; from then on, true unless it says "is_live".
    static bool DevMode();

    /// The parts that each of the 20 housing items needs.
    static const std::vector<int>& HousingItemsParts();
    /// For the player's first rounds.
    static const Timeouts& BallsTimeoutsFirst();
    static const Timeouts& BallsTimeouts();

    /// Stops waiting for the backend to become ready. A fetch that has begun keeps its time-out.
    static void StopFetching();
    static void OnConfigLocalInitialized();

private:
    static void SetBallsTimeouts();

    void OnConfigInitialized(Corvana::Framework::Config& config);
    void ProcessFetchedConfig();
    Engine::Task<> SetUserProperties();

    AdService& mAdService;
    AnalyticsService& mAnalyticsService;
};

}
