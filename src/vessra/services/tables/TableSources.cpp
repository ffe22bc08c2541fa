/*
 * Gets the file of one table from the cache folder, the packaged assets or the network and lets
 * `VessraTableGZipReader` turn its bytes into rows. The three loaders share no state, and the
 * caller picks their order. A download goes to the cache after its rows were read, under the name
 * that the cache loader looks up for the same version, which is how a later start can do without
 * the network.
 */
#include "vessra/services/tables/TableSources.h"

#include "engine/core/Text.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Waits.h"
#include "engine/storage/Files.h"
#include "framework/util/files/StreamingAssetsReader.h"
#include "framework/util/http/HttpStatusName.h"
#include "framework/util/http/IHttpClient.h"
#include "framework/util/logging/ILogger.h"
#include "vessra/core/config/TablesConfig.h"
#include "vessra/core/services/ILogService.h"
#include "vessra/core/services/LogUtil.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/services/tables/BuiltInTablesListService.h"
#include "vessra/services/tables/TableCache.h"
#include "vessra/services/tables/VessraTableGZipReader.h"

#include <fmt/format.h>

namespace Corvana::Vessra::Api
{

using namespace std::chrono_literals;
using Engine::Task;

namespace
{

// Counts the first try, so there are at most two pauses. If all three requests ran into the 3 s
// limit, a table would fail after about 3 × 3 s + 2 × 100 ms = 9.2 s.
constexpr int DOWNLOAD_ATTEMPTS = 3;
constexpr auto DOWNLOAD_TIMEOUT = 3s;
constexpr auto RETRY_PAUSE = 100ms;

void Trace(std::string_view message, const auto&... arguments)
{
    VessraServices::LogService().GetLogger("VessraTable")->LogTrace(message, arguments...);
}

// For use inside a catch block: elsewhere `std::current_exception` is null.
std::string CurrentError()
{
    return LogUtil::GetReducedException(std::current_exception());
}

// Logs as a side effect. A stop noticed in `InternalLoad` can thus be logged a second time by the
// loop condition in `LoadAsync`.
bool IsCanceled(const std::stop_token& stop, const std::string& tableName)
{
    if (!stop.stop_requested())
        return false;
    Trace("Failed to load table - {tableName}   (task canceled)", tableName);
    return true;
}

}

Task<bool> VessraTableFileLoader::LoadAsync(VessraTableBase& table, std::string tableName, std::int64_t version)
{
    // Resolved once, so that with a version below 1 the file deleted further down is the one that
    // was read.
    const std::filesystem::path path = GetFilePath(tableName, version);
    if (!Engine::FileExists(path))
        co_return false;

    // A cache file that cannot be read fails only this source, as a damaged one does: failing the table would keep it
    // from the packaged copy and the network on this start and, as long as the file stays, on every later one.
    if (const auto content = Engine::ReadFile(path))
    {
        if (co_await VessraTableGZipReader::TryReadAsync(table, Engine::ToBytes(*content)))
        {
            Trace("Table ready (from cache) - {tableName}", tableName);
            co_return true;
        }
        // Reached with a file that was read but gave no table. It has to go, because
        // `SaveToCacheAsync` leaves an existing file alone and would keep the damaged one under
        // this version.
        Engine::DeleteFile(path);
    }
    Trace("Failed to read file - {tableName}", tableName);
    co_return false;
}

std::filesystem::path VessraTableFileLoader::GetFilePath(const std::string& tableName, std::int64_t version)
{
    // For "Levels" and version 0 this can give "7_Levels.json.gz". With several matches the first
    // one listed wins, whatever its version. With none, the path is built from the version as
    // given, and the caller finds out that no such file exists.
    if (version < 1)
        if (const auto files = TableCache::Files(tableName); !files.empty())
            return files.front();
    return TableCache::GetCachePath(tableName, version);
}

Task<bool> VessraTableStreamingAssetsLoader::LoadAsync(VessraTableBase& table, std::string tableName,
                                                       std::int64_t version, std::stop_token stop) const
{
    Trace("ReadFromStramingAssets - {tableName}", tableName);
    const std::string path = GetFilePath(tableName, version);
    // Outside the try block, so an exception from the read itself reaches the caller, while one
    // from parsing becomes false.
    auto file = co_await Framework::StreamingAssetsReader::ReadBytesAsync(path, std::move(stop));
    // An empty file counts as a missing one.
    if (!file || file->empty())
    {
        Trace("Failed to read file {filePath}", path);
        co_return false;
    }

    try
    {
        co_await VessraTableGZipReader::ReadAsync(table, std::move(*file));
    }
    catch (const std::exception&)
    {
        Trace("Failed to read file - {tableName} - {e}", tableName, CurrentError());
        co_return false;
    }
    Trace("Table ready (built-in) - {tableName}", tableName);
    co_return true;
}

// Packaged names are in lower case and have another extension than cached ones: "Levels" at
// version 7 is "7_levels.jsongz". Without a version here or in the packaged list, the number is 0.
std::string VessraTableStreamingAssetsLoader::GetFilePath(const std::string& tableName, std::int64_t version) const
{
    const std::string name = Engine::ToLower(tableName);
    if (version < 1)
        version = _builtInTablesListService.TryGetTableVersion(name).value_or(0);
    return fmt::format("{0}_{1}.jsongz", version, name);
}

Task<bool> VessraTableWebLoader::LoadAsync(Framework::IHttpClient& client, VessraTableBase& table,
                                           std::string tableName, std::int64_t version, std::stop_token stop)
{
    const std::string url = GetTableUrl(tableName, version);
    Trace("Loading table {url}", url);

    // The count is checked first, so after the last attempt the stop is neither tested nor logged.
    for (int retry = 0; retry < DOWNLOAD_ATTEMPTS && !IsCanceled(stop, tableName); ++retry)
    {
        if (retry > 0)
        {
            // A stop during this pause leaves as an exception, one during a request as a plain
            // false. A caller has to handle both.
            co_await Engine::DelayReal(RETRY_PAUSE, stop);
            Trace("Retry #{retry} to load table - {tableName}", retry, tableName);
        }

        auto file = co_await InternalLoad(client, tableName, url, stop);
        if (!file)
            continue;
        try
        {
            // The bytes are not moved, because the same ones are written to the cache below. If
            // they cannot be parsed, that uses up an attempt like a failed request.
            co_await VessraTableGZipReader::ReadAsync(table, *file);
        }
        catch (const std::exception&)
        {
            Trace("Failed to parse table - {tableName} - {e}", tableName, CurrentError());
            continue;
        }

        if (version >= 1)
            Trace("Table ready - {tableName}", tableName);
        // Comes after the parsing, so that a file that gives no table is not cached. A failed
        // write does not change the result, as the rows are already in the table.
        co_await VessraTableSaver::SaveToCacheAsync(std::move(*file), tableName, version);
        co_return true;
    }
    co_return false;
}

// The parts are joined as they are, so the tables path has to end with its own separator.
std::string VessraTableWebLoader::GetTableUrl(const std::string& tableName, std::int64_t version)
{
    return TablesConfig::GetTablesPath().value_or("") + TableCache::FileName(tableName, version);
}

// Turns an error status, an exception or a stop into an empty result, which the loop in
// `LoadAsync` treats as a failed attempt. The strings are taken by value so that the coroutine
// owns them while it waits.
Task<std::optional<Engine::Bytes>> VessraTableWebLoader::InternalLoad(Framework::IHttpClient& client,
                                                                      std::string tableName, std::string url,
                                                                      std::stop_token stop)
{
    try
    {
        const auto response = co_await client.Get(std::move(url), DOWNLOAD_TIMEOUT);
        // The request is not given the token, so a stop takes effect here, once the request has
        // ended.
        if (IsCanceled(stop, tableName))
            co_return std::nullopt;
        if (response->IsSuccess())
            co_return co_await response->GetBinaryContentAsync();

        const int code = response->ResponseCode();
        Trace("Failed to load table - {tableName}   (loader failed) {code} {codename} - {error}", tableName, code,
              Framework::HttpStatusName(code), response->Error().value_or(""));
    }
    catch (const std::exception&)
    {
        Trace("Failed to load table - {tableName} - {e}", tableName, CurrentError());
    }
    co_return std::nullopt;
}

Task<> VessraTableSaver::SaveToCacheAsync(Engine::Bytes file, std::string tableName, std::int64_t version)
{
    const std::filesystem::path path = TableCache::GetCachePath(tableName, version);
    // The version is part of the name, so an existing file is taken to hold the same content.
    if (Engine::FileExists(path))
        co_return;

    Trace("Save to cache {path}", path.string());
    // The write runs on a pool thread. The lambda owns its path and bytes, so it depends on
    // nothing in this coroutine.
    const bool saved = co_await Engine::ThreadPool::Run(
        [path, file = std::move(file)] { return Engine::WriteFileWhole(path, Engine::AsText(file)); });
    if (!saved)
        Trace("Failed to save to cache - {0} - {1}", tableName, "the file cannot be written");
}

}
