#pragma once

#include "engine/core/Task.h"

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

struct BuiltInTablesListItem
{
    std::string name;
    std::int64_t version = 0;
};

/// Knows which tables are packaged with the game, and in which versions.
class BuiltInTablesListService
{
public:
    /// Reads the packaged list anew. If it is malformed, this throws and keeps what was known.
    Engine::Task<> InitializeAsync(std::stop_token stop = {});

    /// Nothing until the list has been read.
    const std::optional<std::vector<BuiltInTablesListItem>>& Items() const { return _items; }

    /// The name must match in letter case too.
    std::optional<std::int64_t> TryGetTableVersion(const std::string& name) const;

private:
    static Engine::Task<std::vector<BuiltInTablesListItem>> ReadBuiltInTablesVersions(std::stop_token stop);

    std::optional<std::vector<BuiltInTablesListItem>> _items;
};

}
