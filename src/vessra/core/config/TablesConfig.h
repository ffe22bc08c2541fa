#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvana::Vessra
{

/// Where the game-data tables come from, for all backend contexts. It is filled before any table is loaded.
class TablesConfig
{
public:
    enum class VersionsResolution
    {
        Default, ///< Downloaded tables, with the packaged ones to fall back on.
        ForceBuiltIn,
        ForceExternal,
    };

    static VersionsResolution Versioning();
    static void SetVersioning(VersionsResolution versioning);

    /// The base addresses, each ending in "/".
    static const std::vector<std::string>& TablesUrls();
    static void ResetTablesUrls();
    static void AddTableUrl(std::string_view url);

    /// Replaces the addresses with the list "tables_path" of `data`.
    static void Init(const Engine::Json& data);

    /// The current base address, or with `next` the one after it. The first call gives the first either way.
    static std::optional<std::string> GetTablesPath(bool next = false);
};

}
