#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine
{

/// What differs between builds rather than between players: hosts, client keys, SDK keys, an extra trusted certificate.
/// They start as the packaged "build_settings.json". A name is a path of object keys joined by dots, such as
/// "http.extraCaFile". Any thread may read them.
class BuildSettings
{
public:
    /// Lays `overrides` over the settings: objects merge, anything else replaces, and null removes.
    static void Merge(const Json& overrides);

    /// Merges a file. Throws `FormatException`, with a line fit for the user, unless it holds a JSON object.
    static void MergeFile(const std::filesystem::path& file);

    /// Null when the setting is absent. An empty name gives them all.
    static Json Get(std::string_view name);

    /// These give the default when the setting is absent or of another type.
    static std::string GetString(std::string_view name, std::string_view defaultValue = {});
    static std::int64_t GetInt(std::string_view name, std::int64_t defaultValue = 0);
    static bool GetBool(std::string_view name, bool defaultValue = false);
};

}
