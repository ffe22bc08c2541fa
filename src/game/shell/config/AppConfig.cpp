/*
 * Applies the loaded configuration to the game and keeps the values derived from it in statics of
 * this file. The constructor makes the configuration service reachable through `Config()` and asks
 * to be called when it is complete. Ball timeouts are set first from the local values, when the
 * server calls `OnConfigLocalInitialized`, and again from the complete configuration. On
 * completion the values are applied, then the audio defaults, and after a short delay the user
 * properties are reported. Only then does `IsInitialized` become true, so code that waits for it
 * finds all of this done.
 */
#include "game/shell/config/AppConfig.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/core/Waits.h"
#include "engine/storage/Preferences.h"
#include "framework/container/Descriptor.h"
#include "game/meta/daubers/DaubsController.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/ConfigImpl.h"
#include "game/shell/config/PredefinedGamesConfig.h"
#include "game/shell/prefs/PlayerPrefsHelper.h"

#include <algorithm>
#include <limits>

namespace App
{

using namespace Engine;

namespace
{

constexpr AppConfig::Timeouts BUILT_IN_TIMEOUTS = {10, 7, 4.3f, 2.5f, 1};

// Two houses of `COLLECTION_ITEMS_COUNT` items, the need rising from 1 to 10 in each.
const std::vector<int> BUILT_IN_HOUSING_ITEMS_PARTS = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

bool isInitialized = false;
bool devMode = false;
std::vector<int> housingItemsParts = BUILT_IN_HOUSING_ITEMS_PARTS;
AppConfig::Timeouts ballsTimeoutsFirst = BUILT_IN_TIMEOUTS;
AppConfig::Timeouts ballsTimeouts = BUILT_IN_TIMEOUTS;

// Only a list of exactly five entries is taken. With any other length, or no list, the table keeps
// what it held, whether built in or from an earlier call. The result is logged in either case.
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
    // Text that is not JSON becomes null, fails the array test below and changes nothing.
    if (parts.is_string())
        parts = ParseJson(parts.get<std::string>()).value_or(Json());
    // A single count that is zero, negative, fractional or too large for int rejects the whole
    // list, so the table is never partly replaced by a bad one.
    const auto isCount = [](const Json& count) {
        return count.is_number_integer() && count > 0 && count <= std::numeric_limits<int>::max();
    };
    if (!parts.is_array() || !std::all_of(parts.begin(), parts.end(), isCount))
        return;

    // The table grows for a longer list but never shrinks, so the copy has room: 25 entries make
    // it 25 long, while 3 entries replace the first three of 20. An empty list changes nothing.
    housingItemsParts.resize(std::max(housingItemsParts.size(), parts.size()));
    std::ranges::copy(parts.get<std::vector<int>>(), housingItemsParts.begin());
}

/// For a player who has never chosen. Once they are playing, what is already on stays on.
void ApplyAudioDefaults()
{
    // The sound key alone decides for both switches. It is written below along with the music key,
    // so later runs leave the player's choice alone.
    if (Preferences::HasKey(PlayerPrefsHelper::SOUND_ENABLED))
        return;

    const bool playing = PlayerPrefsHelper::CheckPolicyApproved();
    // If the configuration says off but the player has approved the policy and hears sound now,
    // sound stays on. Before the approval, the configuration alone decides.
    const bool sound = AppConfig::GetDefaultSoundOn() || (playing && AudioController::SoundEnabled());
    const bool music = AppConfig::GetDefaultMusicOn() || (playing && AudioController::MusicEnabled());
    // Written directly, because the setters of `AudioController` store nothing while the key is
    // absent. The setter then brings the live switch into line.
    Preferences::SetInt(PlayerPrefsHelper::SOUND_ENABLED, sound);
    AudioController::SetSoundEnabled(sound);
    Preferences::SetInt(PlayerPrefsHelper::MUSIC_ENABLED, music);
    AudioController::SetMusicEnabled(music);
}

}

void AppConfig::Describe(Corvana::Framework::Descriptor<AppConfig>& type)
{
    type.Constructor<AdService&, AnalyticsService&, ConfigImpl&>();
}

AppConfig::AppConfig(AdService& adService, AnalyticsService& analyticsService, ConfigImpl& configImplementation)
    : mAdService(adService), mAnalyticsService(analyticsService)
{
    // Comes before the callback is added, because `OnConfigInitialized` reads its values through
    // this static access.
    SetConfig(&configImplementation);
    configImplementation.AddOnInitializedCallback(this, &AppConfig::OnConfigInitialized);
}

// What the statics took from the configuration goes with it, so that a later run in the process starts from the
// built-in values again.
AppConfig::~AppConfig()
{
    SetConfig(nullptr);
    isInitialized = false;
    devMode = false;
    housingItemsParts = BUILT_IN_HOUSING_ITEMS_PARTS;
    ballsTimeoutsFirst = BUILT_IN_TIMEOUTS;
    ballsTimeouts = BUILT_IN_TIMEOUTS;
}

bool AppConfig::IsLocalInitialized()
{
    // `Config()` is null before an `AppConfig` is built and after it is destroyed; both count as
    // not loaded.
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
    ApplyAudioDefaults();
    // Runs in this object's scope, because the task resumes after a delay and then uses
    // `mAnalyticsService`.
    GetScope().Run(SetUserProperties());
}

void AppConfig::ProcessFetchedConfig()
{
    Console::Info("ProcessFetchedConfig");
    Console::Info("TestName = " + GetConfigValue<std::string>("test_name"));
    mAdService.Interstitial().SetShowIntervalSeconds(GetConfigValue<int>("ad_timeout"));
    // Set before the menu is called, so that `DevMode()` is already up to date for it.
    devMode = !GetConfigValue<bool>("is_live");
    if (auto* menu = MainMenuController::Instance())
    {
        menu->ShowDebugButtons();
        menu->Refresh(false, true);
    }
    PredefinedGamesConfig::Apply();
    ReplaceHousingItemsParts();
    SetBallsTimeouts();
    if (auto* daubs = DaubsController::Instance())
        daubs->RefreshDaubersCollectionAvailable();
}

Task<> AppConfig::SetUserProperties()
{
    co_await Delay(300ms);

    // Reports the present value of each key under the key's own name, in the order given. A
    // further property needs only its key in one of the calls.
    const auto report = [this](const auto&... keys) { (mAnalyticsService.SetUserProperty(keys.name, keys()), ...); };
    report(GetGalleryEnabledValue, GetGalleryLevelValue, GetLandsEnabled, GetLandsTicketsTotal, GetLandsTicketsPerCard,
           GetLandsAdditionalBalls, GetNumbersPanelEnabled, GetNumbersPanelVisibility,
           ConfigKey<std::string>{"ballsPanelMode"}, GetFreeDaubersInCenter, GetSpecialOfferEnabled, GetDaubsCustom,
           GetSkipsOfferEnabled);
    // Reported apart from the others because the player's own choice comes before the configured
    // voice: with 0 configured and 1 selected, 1 is sent.
    mAnalyticsService.SetUserProperty(GetVoiceType.name,
                                      Preferences::GetInt(PlayerPrefsHelper::VOICE_TYPE_SELECTED, GetVoiceType()));
    report(GetDaubsCollection, GetAdFreeRewards, GetAdBreakMode, GetAdRoundForInters);
    // Stays last, because `AudioController::RestoreSwitches` waits for it and must read the
    // preferences after `ApplyAudioDefaults` has filled them.
    isInitialized = true;
}

}
