/*
 * Holds the settings as one JSON object that is read on first use and changed by merging. `Merge`
 * and `Get` take the same lock, and the typed getters go through `Get`.
 */
#include "engine/storage/BuildSettings.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <mutex>

namespace Engine
{

namespace
{

std::optional<Json> ParseObject(std::string_view text)
{
    auto value = ParseJson(text);
    return value && value->is_object() ? value : std::nullopt;
}

std::optional<Json> ReadObject(const std::filesystem::path& file)
{
    return ParseObject(ReadFile(file).value_or(""));
}

struct Settings
{
    std::mutex mutex;
    // Falls back to an empty object, so that lookups and merges have something to work on.
    Json values = ReadObject(Folders::Packaged() / "build_settings.json").value_or(Json::object());
};

Settings& TheSettings()
{
    static Immortal<Settings> settings;
    return *settings;
}

}

void BuildSettings::Merge(const Json& overrides)
{
    Settings& settings = TheSettings();
    const std::scoped_lock lock(settings.mutex);
    // {"http": {"a": 1, "b": 2}} overlaid with {"http": {"b": null, "c": 3}} becomes {"http":
    // {"a": 1, "c": 3}}.
    settings.values.merge_patch(overrides);
}

void BuildSettings::MergeFile(const std::filesystem::path& file)
{
    const auto text = ReadFile(file);
    if (!text)
        throw FormatException("The settings file " + file.string() + " cannot be read");
    // Checked in full before merging, so a file that is refused leaves the settings as they were.
    const auto overrides = ParseObject(*text);
    if (!overrides)
        throw FormatException("The settings file " + file.string() + " does not hold a JSON object");
    Merge(*overrides);
}

Json BuildSettings::Get(std::string_view name)
{
    Settings& settings = TheSettings();
    const std::scoped_lock lock(settings.mutex);
    const Json* value = &settings.values;
    // "http.extraCaFile" steps into "http" and then looks for "extraCaFile" there. A missing key
    // on the way ends the search with null.
    for (const std::string& key : name.empty() ? std::vector<std::string>() : Split(name, '.'))
    {
        const auto found = value->find(key);
        if (found == value->end())
            return nullptr;
        value = &*found;
    }
    // Copied while the lock is held, since `value` points into the shared settings and a later
    // merge may change them.
    return *value;
}

std::string BuildSettings::GetString(std::string_view name, std::string_view defaultValue)
{
    const Json value = Get(name);
    return value.is_string() ? value.get<std::string>() : std::string(defaultValue);
}

std::int64_t BuildSettings::GetInt(std::string_view name, std::int64_t defaultValue)
{
    const Json value = Get(name);
    // A number written with a fraction, such as 5.0, is not an integer and gives the default.
    return value.is_number_integer() ? value.get<std::int64_t>() : defaultValue;
}

bool BuildSettings::GetBool(std::string_view name, bool defaultValue)
{
    const Json value = Get(name);
    return value.is_boolean() ? value.get<bool>() : defaultValue;
}

}
