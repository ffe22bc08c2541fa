/*
 * Builds one set of values from layers: the local files, the remote provider, the A/B choices and,
 * when a key is read, the process-wide overrides. `Init` loads the local copy first and then hands
 * the provider controller two callbacks, one that merges arrived values and one that ends the
 * wait. Ending the wait assigns the A/B choices and releases the queued callbacks, unless
 * `SetAttribution` has a second fetch pending, whose answer then releases them. `_initialized`
 * divides the two ways of merging: all keys before it is set, and only named keys after it unless
 * told to overwrite.
 */
#include "framework/config/Config.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "engine/core/Waits.h"
#include "framework/util/SharedPrefs.h"

#include <fmt/format.h>

#include <algorithm>

namespace Corvana::Framework
{

using Engine::Console;
using Engine::Json;

namespace
{

constexpr const char* UPDATABLE_VALUES = "updatable_values";

// Built on first use, so it is ready even for code that runs during static initialisation.
Json& Overrides()
{
    static Json overrides = Json::object();
    return overrides;
}

std::string ValueText(const Json& value)
{
    if (value.is_boolean())
        return Engine::ToText(value.get<bool>());
    return value.is_string() ? value.get<std::string>() : Engine::ToJsonText(value);
}

// Every byte of a multi-byte character counts as a letter.
bool IsWordCharacter(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80;
}

// Any run of other characters separates names, so "a, b;c" gives a, b and c, while "max-level"
// gives max and level. An empty text gives no words.
std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    auto end = text.begin();
    while (true)
    {
        const auto start = std::find_if(end, text.end(), IsWordCharacter);
        if (start == text.end())
            return words;
        end = std::find_if_not(start, text.end(), IsWordCharacter);
        words.emplace_back(start, end);
    }
}

bool AnyTextContains(const Json& values, const std::string& substring)
{
    return std::any_of(values.begin(), values.end(), [&](const Json& value) {
        return value.is_string() && value.get_ref<const std::string&>().find(substring) != std::string::npos;
    });
}

bool IsFetchingWithParamsDisabled()
{
    return SharedPrefs::GetInt("Config.DisableFetchWithParams", 0) == 1;
}

}

Config::Config(std::unique_ptr<IConfigProvider> provider, std::unique_ptr<IABTests> abTests, Engine::Seconds timeout,
               std::optional<ModifiableParameter> modifiableParameter)
    : _modifiableParameter(std::move(modifiableParameter)), _abTests(std::move(abTests)),
      _configProvider(std::move(provider)), _configProviderController(*_configProvider)
{
    _scope.Run(Init(timeout));
}

Engine::Task<> Config::Init(Engine::Seconds timeout)
{
    // Nothing may complete while a derived class is still being constructed.
    co_await Engine::NextFrame();
    co_await _configFile.LoadAndMerge(&_config);
    _localLoaded = true;
    _configProviderController.Fetch([this] { OnRemoteConfigUpdated(); },
                                    [this](bool fetched) { OnStoppedWaitingFetching(fetched); }, timeout);
}

void Config::SetOverrides(Json overrides)
{
    // Anything but an object, null included, clears the overrides.
    Overrides() = overrides.is_object() ? std::move(overrides) : Json::object();
}

const Json& Config::SourceOf(const std::string& key) const
{
    // An override replaces the whole value of its top-level key; objects in the two sources are
    // not merged.
    return Overrides().contains(key) ? Overrides() : _config;
}

std::vector<std::string> Config::GetKeysByPrefix(const std::string& prefix) const
{
    std::vector<std::string> keys;
    // `as_const` gives both pointers the same type, which the braced list needs.
    for (const Json* source : {&_config, &std::as_const(Overrides())})
    {
        for (const auto& [key, value] : source->items())
        {
            if (key.starts_with(prefix) && std::ranges::count(keys, key) == 0)
                keys.push_back(key);
        }
    }
    return keys;
}

Json Config::GetVessraConfig() const
{
    auto result = Json::object();
    for (const char* key : {"vessraUdpHost", "vessraUdpPort", "vessraHttpUrl", "vessraWssUrl", "vessraDev",
                            "log_reporter", "compression"})
    {
        if (auto value = GetConfigValue<Json>(key); !value.is_null())
            result[key] = std::move(value);
    }
    return result;
}

void Config::AddOnInitializedCallback(const Engine::Scope& scope, InitializedCallback callback)
{
    if (!callback)
        return;
    // The flag is tested under the lock that `CompleteInitialization` holds while it raises the
    // event, so a callback added from another thread is either raised there or called here. The
    // lock is recursive because a callback may add another.
    const std::scoped_lock lock(_callbackLock);
    if (_initialized)
        callback(*this);
    else
        _onInitializedCallback.Add(scope, std::move(callback));
}

void Config::OnRemoteConfigUpdated()
{
    auto values = _configProvider->GetConfig().value_or(Json::object());
    if (values.empty())
    {
        // Some providers answer for single keys without listing theirs.
        for (const auto& [key, value] : _config.items())
            values[key] = _configProvider->GetConfigValue(key, value);
    }
    UpdateConfig(values);
    RefreshDevModeValue();
}

void Config::UpdateConfig(const Json& config, bool overwrite)
{
    // With a = 1 stored, a = 2 and b = 3 arriving and only b updatable, both change before
    // initialisation but just b after it.
    if (!_initialized || overwrite)
        DictionaryUtility::Merge(_config, config);
    else if (!MergeUpdatableValues(config))
        return;

    RefreshDevModeValue();
    // Before the local copy is loaded, a save would replace it with a configuration that lacks its
    // values.
    if (_localLoaded)
        _configFile.SaveConfig(_config);
}

// False when neither side names any updatable keys.
bool Config::MergeUpdatableValues(const Json& config)
{
    // The arriving list wins over the stored one, so a remote update can itself widen or narrow
    // what it may change.
    auto names = DictionaryUtility::GetValue<std::string>(config, UPDATABLE_VALUES, "");
    if (names.empty())
        names = GetConfigValue<std::string>(UPDATABLE_VALUES);

    for (const auto& key : Words(names))
    {
        if (!config.contains(key))
            continue;
        _config[key] = config[key];
        Console::Info(fmt::format("[Config] Updated: {} = {}", key, ValueText(config[key])));
    }
    return !names.empty();
}

void Config::RefreshDevModeValue()
{
    _devMode = GetConfigValue("debug", false);
}

// The A/B choices come after any values merged in time, so that they win, and before the
// callbacks, so that those see them.
void Config::OnStoppedWaitingFetching(bool fetched)
{
    Console::Info("[Config] OnConfigProviderInitialized - Fetching task finished = " + Engine::ToText(fetched));
    _fetched = fetched;
    RefreshDevModeValue();
    InitABTests();
    LogConfigValues();

    if (_waitingFetchWithParams)
        Console::Info("[Config] Skipping callback invocation due to pending SetAttribution fetch.");
    else
        CompleteInitialization();
}

void Config::InitABTests()
{
    const auto tests = GetConfigValue<Json>("abtests");
    if (!_abTests || !tests.is_string() || tests.get_ref<const std::string&>().empty())
        return;

    Console::Info("[Config] ABTests json found");
    for (const auto& choice : _abTests->Assign(tests.get<std::string>()))
        _config[choice.Name] = choice.Value;
}

void Config::LogConfigValues() const
{
    const auto keys = GetKeysByPrefix("");
    auto message = fmt::format("---- RC values ---- {}\n", keys.size());
    for (const auto& key : keys)
        message += fmt::format("  {} = {}\n", key, ValueText(SourceOf(key).at(key)));
    Console::Info(message);
}

void Config::CompleteInitialization()
{
    const std::scoped_lock lock(_callbackLock);
    // Set before the event is raised, so a callback added by a running one is called at once and
    // not put into a list about to be cleared. A second call, after a late attribution fetch,
    // finds the list empty.
    _initialized = true;
    _onInitializedCallback.Raise(*this);
    _onInitializedCallback.Clear();
}

void Config::SetAttribution(const Json& attribution)
{
    if (IsFetchingWithParamsDisabled())
        return Console::Info("Config Fetch for IConfigProviderWithParams disabled");
    if (!_modifiableParameter)
        return Console::Info("Config No modifiable parameter specified");

    const auto substring = GetConfigValue<std::string>(_modifiableParameter->AttributionSubstringKey);
    Console::Info("Config SetAttribution - attributionSubstring = " + substring);

    auto* provider = dynamic_cast<IConfigProviderWithParams*>(_configProvider.get());
    if (substring.empty() || !provider)
    {
        return Console::Info(
            "Config attributionSubstring is empty or config provider does not support additional parameters");
    }
    // Iterating over a JSON object gives its values, so this looks for the text among the
    // parameter values and avoids a second fetch with the same one.
    if (const auto known = provider->AdditionalParams(); known && std::count(known->begin(), known->end(), substring))
        return Console::Info("Config additional parameters are already defined");

    _waitingFetchWithParams = _waitingFetchWithParams || AnyTextContains(attribution, substring);
    if (!_waitingFetchWithParams)
        return Console::Info("Config the substring is not found in attribution");

    // The order matters: the parameter is stored first, then `Reset` drops the fetched values and
    // any running fetch, so that the request that follows carries it.
    provider->SaveAdditionalParams({{_modifiableParameter->Name, substring}});
    provider->Reset();
    Console::Info(fmt::format("Config fetch '{}' = '{}'", _modifiableParameter->Name, substring));
    provider->Fetch(_scope.Guard([this](bool result) { OnRefetched(result); }));
}

void Config::OnRefetched(bool result)
{
    Console::Info("Config fetching result = " + Engine::ToText(result));
    _waitingFetchWithParams = false;
    CompleteInitialization();
    if (!result)
        return;

    Console::Info("Config Update config with new additionalParams!");
    // Initialisation is already complete here, so without `overwrite` only the updatable keys
    // would change.
    UpdateConfig(_configProvider->GetConfig().value_or(Json::object()), true);
    LogConfigValues();
}

}
