/*
 * Gets the version number of each table from the backend's list, or from the packaged list when
 * that fails. `Load` drives it: `LoadFromWeb` repeats the request, `TryRequest` sorts exceptions
 * into final and repeatable ones, and `Request` does the same for status codes before
 * `ParseVersionsJson` reads the text. Their findings travel up in an `Attempt`, where no versions
 * together with `WorthRetrying` set means that another request is made, if any are left.
 */
#include "vessra/services/tables/TablesVersionsLoader.h"

#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Waits.h"
#include "engine/net/HttpMessages.h"
#include "framework/util/http/HttpStatusName.h"
#include "framework/util/http/IHttpClient.h"
#include "framework/util/logging/ILogger.h"
#include "vessra/core/config/TablesConfig.h"
#include "vessra/core/services/ILogService.h"
#include "vessra/core/services/LogUtil.h"
#include "vessra/core/services/VessraAnalyticsTracker.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/services/tables/BuiltInTablesListService.h"

#include <utility>

namespace Corvana::Vessra::Api
{

using namespace std::chrono_literals;
using Engine::Task;

namespace
{

// Includes the first request, so there are at most two pauses, 1 s in total.
constexpr int ATTEMPTS = 3;
constexpr auto REQUEST_TIMEOUT = 1s;
constexpr auto RETRY_PAUSE = 500ms;
constexpr int NOT_FOUND = 404;

// An unsigned value can exceed the signed type that versions are kept in: 9223372036854775807
// passes, one more does not. A number with a fraction part, even 7.0, is refused, while a negative
// whole number passes.
bool IsVersion(const Engine::Json& value)
{
    return value.is_number_unsigned() ? std::in_range<std::int64_t>(value.get<std::uint64_t>())
                                      : value.is_number_integer();
}

}

TablesVersionsLoader::TablesVersionsLoader(const BuiltInTablesListService& builtInTablesListService,
                                           VessraAnalyticsTracker& analyticsTracker)
    : _builtInTablesListService(builtInTablesListService), _analyticsTracker(analyticsTracker),
      _logger(VessraServices::LogService().GetLogger("TablesVersionsLoader"))
{
}

Task<std::optional<TableVersions>> TablesVersionsLoader::Load(Framework::IHttpClient* httpClient, std::stop_token stop)
{
    // An empty list from the backend is still a list: it is returned, and the packaged versions
    // are not consulted. A list that arrives after a stop is returned too, so the caller has to
    // check its token.
    if (httpClient)
        if (auto versions = co_await LoadFromWeb(*httpClient, stop))
            co_return versions;

    // Comes before the fallback, so that a stopped load ends with nothing instead of with the
    // packaged versions.
    if (stop.stop_requested())
    {
        _logger->LogTrace("LoadVersion task canceled");
        co_return std::nullopt;
    }
    // Without a client the packaged list was the plan from the start, so no failure is reported.
    if (httpClient)
    {
        _logger->LogTrace("LoadVersion Failed. Trying to use the built-in ones");
        _analyticsTracker.TrackEvent("Tables - LoadVersion Failed");
    }
    co_return co_await LoadBuiltIn();
}

Task<std::optional<TableVersions>> TablesVersionsLoader::LoadFromWeb(Framework::IHttpClient& httpClient,
                                                                     std::stop_token stop)
{
    for (int retriesCount = 0; retriesCount < ATTEMPTS; ++retriesCount)
    {
        // A stop cuts the pause short, and the check below then ends the loop without an
        // exception.
        if (retriesCount > 0)
            co_await Engine::WaitUntil([&] { return stop.stop_requested(); }, RETRY_PAUSE, Engine::Clock::Real);
        if (stop.stop_requested())
            break;

        // Built anew for each attempt, since `GetVersionsUrl` moves to the next base address. A
        // retry therefore asks there, and the table downloads follow the address used last.
        const std::string url = GetVersionsUrl();
        _logger->LogTrace("LoadVersion ({count}) {url}", retriesCount, url);
        Attempt attempt = co_await TryRequest(httpClient, url);
        // Covers both success and a final failure; in the latter case the versions are empty.
        if (!attempt.WorthRetrying)
            co_return std::move(attempt.Versions);
    }
    co_return std::nullopt;
}

Task<TablesVersionsLoader::Attempt> TablesVersionsLoader::TryRequest(Framework::IHttpClient& httpClient,
                                                                     std::string url)
{
    try
    {
        // Awaited inside the try block, because the exceptions of the task surface at the
        // `co_await`.
        co_return co_await Request(httpClient, std::move(url));
    }
    catch (const Engine::HttpError&)
    {
        _logger->LogTrace("LoadVersion HttpRequestException - network is unreachable - will not rety. {e}",
                          LogUtil::GetReducedException(std::current_exception()));
    }
    catch (const Engine::OperationCanceledException&)
    {
        _logger->LogTrace("LoadVersion - TaskCanceled");
    }
    catch (const std::exception&)
    {
        _logger->LogTrace("LoadVersion - Exception: {e}", LogUtil::GetReducedException(std::current_exception()));
        // Among others, this takes the `FormatException` of a malformed list, so the next address
        // gets a chance to deliver a good one.
        co_return Attempt{.WorthRetrying = true};
    }
    // Both final cases end here, with no versions and no retry.
    co_return Attempt{};
}

Task<TablesVersionsLoader::Attempt> TablesVersionsLoader::Request(Framework::IHttpClient& httpClient, std::string url)
{
    const auto response = co_await httpClient.Get(url, REQUEST_TIMEOUT);
    if (!response->IsSuccess())
    {
        const int code = response->ResponseCode();
        _analyticsTracker.TrackEvent(
            "Tables - LoadVersion Failed to load url",
            {{"HttpStatus", Framework::HttpStatusName(code)}, {"HttpStatusCode", code}, {"url", url}});
        if (code == NOT_FOUND)
            _logger->LogTrace("LoadVersion StatusCode = {code} - will not rety", code);
        // A 404 ends the attempts, whereas a 503, for example, leads to another one.
        co_return Attempt{.WorthRetrying = code != NOT_FOUND};
    }

    const std::string json = co_await response->GetStringContentAsync();
    auto versions = ParseVersionsJson(json);
    if (versions)
        _logger->LogTrace("LoadVersion done - {count} items", versions->size());
    else
        _analyticsTracker.TrackEvent("Tables - LoadVersion Failed to prase versions json",
                                     {{"url", url}, {"json", json}});
    // `WorthRetrying` stays false even if the parser gave nothing, so a "tables" value that is not
    // an array leads straight to the packaged versions.
    co_return Attempt{.Versions = std::move(versions)};
}

Task<TableVersions> TablesVersionsLoader::LoadBuiltIn() const
{
    // Has neither a time limit nor a token, so the list service has to be initialized by someone
    // else; `TablesLoader::Load` does so before it asks for versions.
    co_await Engine::WaitUntil([this] { return _builtInTablesListService.Items().has_value(); });
    TableVersions versions;
    for (const auto& [name, version] : *_builtInTablesListService.Items())
        versions[name] = version;
    co_return versions;
}

std::string TablesVersionsLoader::GetVersionsUrl()
{
    return TablesConfig::GetTablesPath(true).value_or("") + "version.json";
}

// There are three outcomes: an exception, which `TryRequest` makes repeatable; nothing, which is
// final; or the map, possibly empty.
std::optional<TableVersions> TablesVersionsLoader::ParseVersionsJson(std::string_view json) const
{
    const auto document = Engine::ParseJson(json);
    if (!document || !document->contains("tables"))
        throw Engine::FormatException("The versions list is not an object with the key \"tables\"");

    const Engine::Json& tables = document->at("tables");
    if (!tables.is_array())
    {
        _logger->LogTrace("Faield to prase versions json");
        return std::nullopt;
    }

    TableVersions versions;
    for (const Engine::Json& entry : tables)
    {
        // An entry that lacks a key is skipped, but one with a value of the wrong type discards
        // the whole list.
        if (!entry.contains("name") || !entry.contains("version"))
            continue;
        if (!entry.at("name").is_string() || !IsVersion(entry.at("version")))
            throw Engine::FormatException("A table needs a text for its name and a whole number for its version");
        // {"name": "Levels", "version": 7} becomes "Levels" → 7. If a name occurs twice, the later
        // entry wins. `IsVersion` has already made sure that the number fits.
        versions[entry.at("name").get<std::string>()] = entry.at("version").get<std::int64_t>();
    }
    return versions;
}

}
