#pragma once

#include "engine/core/Task.h"
#include "framework/util/AlterSemaphore.h"
#include "vessra/services/tables/BuiltInTablesListService.h"
#include "vessra/services/tables/TablesVersionsLoader.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

class VessraTableBase;

struct TablesLoaderItem
{
    VessraTableBase* Table = nullptr;
    std::string Name;
};

/// Fills tables in passes. A pass settles each table's version, then takes the file from the cache, else the package,
/// else the network; the first table that fails stops it. A pass on the backend's versions that fails is followed by
/// one on the packaged versions, unless `TablesConfig` forbids that. Main thread only.
class TablesLoader
{
public:
    TablesLoader();

    /// The table must outlive the loader's tasks.
    void Add(VessraTableBase& table, std::string name);

    /// True when every table was loaded. `stop` only reaches the reading of the packaged list.
    Engine::Task<bool> Load(std::stop_token stop = {});

    void Reset();
    void StopLoading();

private:
    struct Pass;

    static constexpr int MAX_SIMULTANEOUS_LOADS = 4;

    Engine::Task<bool> LoadAll(bool loadExternal);
    Engine::Task<> LoadTable(TablesLoaderItem item, Pass& pass);
    Engine::Task<bool> LoadTableAsync(TablesLoaderItem item, Framework::IHttpClient* client, std::int64_t version,
                                      std::stop_token stop);

    void RemoveOutdatedCache() const;
    void RemoveMisversionedCache() const;

    std::vector<TablesLoaderItem> _loadingItems;
    std::optional<TableVersions> _versions;
    std::stop_source _cancellation{std::nostopstate};
    Framework::AlterSemaphore _semaphore{MAX_SIMULTANEOUS_LOADS};
    VessraAnalyticsTracker& _analyticsTracker;
    BuiltInTablesListService _builtInTablesListService;
    TablesVersionsLoader _versionsLoader;
    std::shared_ptr<Framework::ILogger> _logger;
};

}
