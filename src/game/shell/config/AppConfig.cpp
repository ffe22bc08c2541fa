#include "game/shell/config/AppConfig.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/core/Waits.h"
#include "framework/container/Descriptor.h"
#include "game/shell/config/ConfigImpl.h"
#include "game/shell/config/PredefinedGamesConfig.h"

#include <algorithm>
#include <limits>

namespace App
{

using namespace Engine;

namespace
{

constexpr AppConfig::Timeouts BUILT_IN_TIMEOUTS = {10, 7, 4.3f, 2.5f, 1};

bool isInitialized = false;
bool devMode = false;
std::vector<int> housingItemsParts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
AppConfig::Timeouts ballsTimeoutsFirst = BUILT_IN_TIMEOUTS;
AppConfig::Timeouts ballsTimeouts = BUILT_IN_TIMEOUTS;

void ReplaceTimeouts(const std::string& name, AppConfig::Timeouts& table, const std::optional<std::vector<float>>& list)
{
    if (list && list->size() == table.size())
        std::ranges::copy(*list, table.begin());

    std::vector<std::string> texts;
    for (const float seconds : table)
        texts.push_back(ToText(seconds));
    Console::Info(name + ": " + Join(texts, ","));
}

/// The key is a list, or a text that holds one. A short list leaves the later items as they were.
void ReplaceHousingItemsParts()
{
    Json parts = AppConfig::Config()->GetConfigValue<Json>("mineCollectionParts");
    if (parts.is_string())
        parts = ParseJson(parts.get<std::string>()).value_or(Json());
    const auto isCount = [](const Json& count) {
        return count.is_number_integer() && count > 0 && count <= std::numeric_limits<int>::max();
    };
    if (!parts.is_array() || !std::all_of(parts.begin(), parts.end(), isCount))
        return;

    housingItemsParts.resize(std::max(housingItemsParts.size(), parts.size()));
    std::ranges::copy(parts.get<std::vector<int>>(), housingItemsParts.begin());
}

}

void AppConfig::Describe(Corvana::Framework::Descriptor<AppConfig>& type)
{
    type.Constructor<ConfigImpl&>();
}

AppConfig::AppConfig(ConfigImpl& configImplementation)
{
    SetConfig(&configImplementation);
    configImplementation.AddOnInitializedCallback(this, &AppConfig::OnConfigInitialized);
}

AppConfig::~AppConfig()
{
    SetConfig(nullptr);
}

bool AppConfig::IsLocalInitialized()
{
    return Config() && Config()->LocalLoaded();
}

bool AppConfig::IsInitialized()
{
    return isInitialized;
}

bool AppConfig::DevMode()
{
    return devMode;
}

const std::vector<int>& AppConfig::HousingItemsParts()
{
    return housingItemsParts;
}

const AppConfig::Timeouts& AppConfig::BallsTimeoutsFirst()
{
    return ballsTimeoutsFirst;
}

const AppConfig::Timeouts& AppConfig::BallsTimeouts()
{
    return ballsTimeouts;
}

void AppConfig::StopFetching()
{
    if (Config())
        Config()->BypassFetching();
}

void AppConfig::OnConfigLocalInitialized()
{
    SetBallsTimeouts();
}

void AppConfig::SetBallsTimeouts()
{
    ReplaceTimeouts("BallsTimeoutsFirst", ballsTimeoutsFirst, GetBallsTimeoutsFirstArray());
    ReplaceTimeouts("BallsTimeouts", ballsTimeouts, GetBallsTimeoutsArray());
}

void AppConfig::OnConfigInitialized(Corvana::Framework::Config&)
{
    ProcessFetchedConfig();
    GetScope().Run(SetUserProperties());
}

void AppConfig::ProcessFetchedConfig()
{
    Console::Info("ProcessFetchedConfig");
    Console::Info("TestName = " + GetConfigValue<std::string>("test_name"));
    devMode = !GetConfigValue<bool>("is_live");
    PredefinedGamesConfig::Apply();
    ReplaceHousingItemsParts();
    SetBallsTimeouts();
}

Task<> AppConfig::SetUserProperties()
{
    co_await Delay(300ms);
    isInitialized = true;
}

}
