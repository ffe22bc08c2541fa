/*
 * Loads the registered tables and keeps the cache folder in step with the versions in use. `Load`
 * reads the packaged list before anything else, since the clean-up, the packaged versions and the
 * packaged files all depend on it, and then calls `LoadAll` once or twice. `LoadAll` settles the
 * versions and starts a `LoadTable` for each table, with a semaphore limiting how many work at
 * once. These tasks report through a shared `Pass`, while `_cancellation` and `_versions` carry
 * the latest pass over to `StopLoading` and the clean-up.
 */
#include "vessra/services/tables/TablesLoader.h"

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/core/Waits.h"
#include "engine/storage/Files.h"
#include "framework/util/files/StreamingAssetsReader.h"
#include "framework/util/http/IHttpClient.h"
#include "framework/util/logging/ILogger.h"
#include "vessra/core/config/TablesConfig.h"
#include "vessra/core/services/ILogService.h"
#include "vessra/core/services/IVessraAnalyticsService.h"
#include "vessra/core/services/LogUtil.h"
#include "vessra/core/services/VessraAnalyticsTracker.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/services/tables/TableCache.h"
#include "vessra/services/tables/TableSources.h"
#include "vessra/services/tables/VessraTable.h"

#include <utility>

namespace Corvana::Vessra::Api
{

using Engine::Task;

/// What the tables of one pass share. A stopped pass that is still winding down thus never disturbs a newer one.
struct TablesLoader::Pass
{
    std::stop_source cancellation;
    // Null in a pass on the packaged versions, which also keeps its tables off the network.
    std::unique_ptr<Framework::IHttpClient> client;
    TableVersions versions;
    bool failed = false;
};

// `_versionsLoader` is handed the list service and the tracker, so the header has to declare those
// two before it.
TablesLoader::TablesLoader()
    : _analyticsTracker(VessraServices::Analytics().GetTracker(0)),
      _versionsLoader(_builtInTablesListService, _analyticsTracker),
      _logger(VessraServices::LogService().GetLogger("TablesLoader"))
{
    Framework::StreamingAssetsReader::Initialize();
}

// Does not look for duplicates; `VessraApiTables::Register` does that before it calls.
void TablesLoader::Add(VessraTableBase& table, std::string name)
{
    _loadingItems.push_back({&table, std::move(name)});
}

Task<bool> TablesLoader::Load(std::stop_token stop)
{
    using enum TablesConfig::VersionsResolution;
    // `ForceExternal` allows just the backend pass and `ForceBuiltIn` just the packaged one. Any
    // other setting allows both, the backend first.
    const bool fallbackEnabled = TablesConfig::Versioning() != ForceExternal;
    const bool loadExternal = TablesConfig::Versioning() != ForceBuiltIn;

    co_await _builtInTablesListService.InitializeAsync(std::move(stop));
    // Skipped under `ForceExternal`, where the backend's versions count even if they are lower
    // than the packaged ones.
    if (fallbackEnabled)
        RemoveOutdatedCache();

    bool loaded = co_await LoadAll(loadExternal);
    // After a failed pass this clean-up is left out, even if the fallback then succeeds, so tables
    // that were already downloaded stay in the cache.
    if (loaded)
        RemoveMisversionedCache();
    else if (loadExternal && fallbackEnabled)
        loaded = co_await LoadAll(false);

    _analyticsTracker.TrackEvent(std::string("TablesLoader - ") + (loaded ? "Loaded" : "Failed"));
    co_return loaded;
}

// The registered tables stay, so `Load` can be called again. Without `_versions`,
// `RemoveMisversionedCache` does nothing.
void TablesLoader::Reset()
{
    _logger->LogTrace("Reset");
    _analyticsTracker.TrackEvent("TablesLoader - Reset");
    StopLoading();
    _versions.reset();
}

// The member is emptied before the stop is requested, since stop callbacks run inside
// `request_stop` and may look at it. With no pass running, the request has no effect.
void TablesLoader::StopLoading()
{
    std::exchange(_cancellation, std::stop_source(std::nostopstate)).request_stop();
}

Task<bool> TablesLoader::LoadAll(bool loadExternal)
{
    StopLoading();
    // With no tables there is nothing to fail, so this counts as loaded.
    if (_loadingItems.empty())
        co_return true;

    Pass pass;
    // Copies of a stop source share one state, so `StopLoading` reaches this pass through the
    // member.
    _cancellation = pass.cancellation;
    if (loadExternal)
        pass.client = VessraServices::HttpClientFactory().CreateHttpClient();

    const auto versions = co_await _versionsLoader.Load(pass.client.get(), pass.cancellation.get_token());
    // A list can still arrive after a stop, so the token is checked as well.
    if (!versions || pass.cancellation.stop_requested())
        co_return false;
    _versions = pass.versions = *versions;

    std::vector<Task<>> loads;
    for (const TablesLoaderItem& item : _loadingItems)
        loads.push_back(LoadTable(item, pass));
    // Waits for all tasks, even after a failure, because they hold a reference to `pass`, which
    // lives in this coroutine.
    co_await Engine::WhenAll(std::move(loads));
    co_return !pass.failed;
}

// A false result, a missing version, a stop and an exception all end in the same failure handling
// below; success returns early.
Task<> TablesLoader::LoadTable(TablesLoaderItem item, Pass& pass)
{
    const std::stop_token stop = pass.cancellation.get_token();
    bool canceled = false;
    std::exception_ptr error;
    try
    {
        // The permit lives until the try block ends, so it covers all the sources tried for a
        // table.
        const auto permit = co_await _semaphore.AcquireAsync(stop);
        if (const auto version = pass.versions.find(item.Name); version == pass.versions.end())
            _logger->LogError("Failed to get table version for table '{0}'", item.Name);
        else if (co_await LoadTableAsync(item, pass.client.get(), version->second, stop))
            co_return;
    }
    catch (const Engine::OperationCanceledException&)
    {
        canceled = true;
    }
    catch (const std::exception&)
    {
        error = std::current_exception();
        _logger->LogTrace("Load {0} - Exception: {1}", item.Name, LogUtil::GetReducedException(error));
    }

    // The first failure alone is reported. With four tables at work, the other three, stopped by
    // it, return here in silence.
    if (std::exchange(pass.failed, true))
        co_return;
    _logger->LogWarning("Loading failed: {0}. StopLoading.", item.Name);
    // `error` is null when the sources merely gave false or the version was missing.
    if (!canceled)
        _analyticsTracker.TrackError("Tables - Failed to load table '" + item.Name + "'", error);
    // Goes through the pass and not through `_cancellation`, which may already belong to a newer
    // pass.
    pass.cancellation.request_stop();
}

Task<bool> TablesLoader::LoadTableAsync(TablesLoaderItem item, Framework::IHttpClient* client, std::int64_t version,
                                        std::stop_token stop)
{
    if (stop.stop_requested())
    {
        _logger->LogTrace("Failed to load table - {0}   (task canceled)", item.Name);
        co_return false;
    }
    _logger->LogTrace("LoadTask start - {0}", item.Name);

    using enum VessraTableBase::LoadingLocation;
    VessraTableBase& table = *item.Table;
    const VessraTableStreamingAssetsLoader packaged(_builtInTablesListService);
    // A source is tried once those before it gave false. The table is marked after its rows are
    // in, because marking is what makes its lookups by id answer.
    if (co_await VessraTableFileLoader::LoadAsync(table, item.Name, version))
        table.MarkLoaded(Cache);
    else if (co_await packaged.LoadAsync(table, item.Name, version, stop))
        table.MarkLoaded(BuiltIn);
    else if (client && co_await VessraTableWebLoader::LoadAsync(*client, table, item.Name, version, stop))
        table.MarkLoaded(Network);
    else
        co_return false;
    co_return true;
}

// With version 9 packaged, "7_Levels.json.gz" is deleted, while versions 9 and 10 stay. Files of
// tables that are not in the packaged list stay too, as do names that cannot be split.
void TablesLoader::RemoveOutdatedCache() const
{
    for (const auto& file : TableCache::Files())
    {
        const auto cached = TableCache::TryExtractNameAndVersion(file);
        if (!cached)
            continue;
        const auto packaged = _builtInTablesListService.TryGetTableVersion(Engine::ToLower(cached->Name));
        if (packaged && cached->Version < *packaged)
        {
            _logger->LogTrace("RemoveOutdatedCache - Delete {0}", file.string());
            Engine::DeleteFile(file);
        }
    }
}

void TablesLoader::RemoveMisversionedCache() const
{
    // Without versions no file would match, and the loop would empty the whole cache.
    if (!_versions || _versions->empty())
        return;

    for (const auto& file : TableCache::Files())
    {
        const auto cached = TableCache::TryExtractNameAndVersion(file);
        // Stricter than `RemoveOutdatedCache`: if the pass used version 9 of a table, its versions
        // 7 and 10 both go, and so do unknown tables and names that cannot be split.
        if (cached && _versions->contains(cached->Name) && _versions->at(cached->Name) == cached->Version)
            continue;
        _logger->LogTrace("RemoveMisversionedCache - Delete {0}", file.string());
        Engine::DeleteFile(file);
    }
}

}
