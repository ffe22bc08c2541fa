/*
 * Reads typed values from the configuration service that `AppConfig` registers, and gives the
 * fallback while there is none. A key object holds no value of its own and asks the service at
 * each call, so the same key can give a newer value later. List keys parse a text as JSON and
 * check its elements before they convert it.
 */
#include "game/shell/config/ConfigKeys.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "framework/config/Config.h"
#include "game/shell/config/AppDataContainer.h"

#include <algorithm>
#include <array>

namespace App
{

namespace
{

// Not owned: the constructor of `AppConfig` sets it and the destructor clears it.
Corvana::Framework::Config* configService = nullptr;

// Numbers outside the range of `T` are refused before conversion: 3000000000 fails for int.
// `lowest()` is needed because `min()` of float is a small positive number.
template <typename T>
bool Holds(const Engine::Json& element)
{
    if constexpr (std::is_same_v<T, std::string>)
        return element.is_string();
    else
        return element.is_number() && element >= std::numeric_limits<T>::lowest() &&
               element <= std::numeric_limits<T>::max();
}

}

Corvana::Framework::Config* ConfigKeys::Config()
{
    return configService;
}

void ConfigKeys::SetConfig(Corvana::Framework::Config* config)
{
    configService = config;
}

template <typename T>
T ConfigKeys::GetConfigValue(const std::string& key, T defaultValue)
{
    return configService ? configService->GetConfigValue<T>(key, std::move(defaultValue)) : defaultValue;
}

bool ConfigKeys::GetSocialButtonEnabled()
{
    // The kind of build is tested first, so a China build has no social button whatever the
    // configuration says.
    return !AppDataContainer::Instance().IsChinaBuild() && GetConfigValue<bool>("social_bt_active");
}

bool ConfigKeys::GetAdOnAppUnpauseEnabled()
{
    return GetConfigValue<int>("abReturnInterstitial") > 0;
}

bool ConfigKeys::GetNotificationsD0Enabled()
{
    return GetConfigValue<std::string>("d0_notifications") == "v1";
}

BallsPanelMode ConfigKeys::GetBallsPanelMode()
{
    // The order must match the values of `BallsPanelMode`, because the index is cast to it.
    constexpr std::array NAMES = {"Pause", "Tutorial", "Balls"};
    const auto text = GetConfigValue<std::string>("ballsPanelMode");
    // Accepts a name in any case or its index: " balls " and "2" both give mode 2. Other text,
    // such as "7", ends at `Pause`.
    for (int mode = 0; mode < std::ssize(NAMES); ++mode)
        if (Engine::EqualsIgnoreCase(Engine::Trim(text), NAMES[mode]) || Engine::ParseInt(text) == mode)
            return static_cast<BallsPanelMode>(mode);
    return BallsPanelMode::Pause;
}

template <typename T>
T ConfigKey<T>::operator()() const
{
    // A text key without a fallback holds a null pointer, from which no std::string may be built.
    if constexpr (std::is_same_v<T, std::string>)
        return ConfigKeys::GetConfigValue<T>(name, fallback ? fallback : "");
    else
        return ConfigKeys::GetConfigValue<T>(name, fallback);
}

template <typename T>
std::optional<std::vector<T>> ConfigListKey<T>::operator()() const
{
    const auto list = Engine::ParseJson(ConfigKeys::GetConfigValue<std::string>(name));
    // One unfit element rejects the whole list. An empty array passes and gives an empty vector,
    // so callers that need a certain length must check it.
    if (!list || !list->is_array() || !std::ranges::all_of(*list, Holds<T>))
        return std::nullopt;
    return list->get<std::vector<T>>();
}

// The templates are defined in this file, so a type used elsewhere must be listed here, or the
// program does not link.
template bool ConfigKeys::GetConfigValue(const std::string&, bool);
template int ConfigKeys::GetConfigValue(const std::string&, int);
template float ConfigKeys::GetConfigValue(const std::string&, float);
template std::string ConfigKeys::GetConfigValue(const std::string&, std::string);
template struct ConfigKey<bool>;
template struct ConfigKey<int>;
template struct ConfigKey<float>;
template struct ConfigKey<std::string>;
template struct ConfigListKey<int>;
template struct ConfigListKey<float>;
template struct ConfigListKey<std::string>;

}
