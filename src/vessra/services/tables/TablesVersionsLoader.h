#pragma once

#include "engine/core/Task.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace Corvana::Framework
{
class IHttpClient;
class ILogger;
}

namespace Corvana::Vessra
{
class VessraAnalyticsTracker;
}

namespace Corvana::Vessra::Api
{

class BuiltInTablesListService;

using TableVersions = std::map<std::string, std::int64_t>;

/// Finds out which version of each table to load: the one that the backend publishes, or else the packaged one.
class TablesVersionsLoader
{
public:
    TablesVersionsLoader(const BuiltInTablesListService& builtInTablesListService,
                         VessraAnalyticsTracker& analyticsTracker);

    /// Without a client the backend is not asked. Gives nothing only when it was stopped.
    Engine::Task<std::optional<TableVersions>> Load(Framework::IHttpClient* httpClient, std::stop_token stop);

private:
    struct Attempt
    {
        std::optional<TableVersions> Versions;
        bool WorthRetrying = false;
    };

    Engine::Task<std::optional<TableVersions>> LoadFromWeb(Framework::IHttpClient& httpClient, std::stop_token stop);
    Engine::Task<Attempt> TryRequest(Framework::IHttpClient& httpClient, std::string url);
    Engine::Task<Attempt> Request(Framework::IHttpClient& httpClient, std::string url);
    Engine::Task<TableVersions> LoadBuiltIn() const;

    /// Each call moves on to the next base address, which the downloads then use too.
    static std::string GetVersionsUrl();
    std::optional<TableVersions> ParseVersionsJson(std::string_view json) const;

    const BuiltInTablesListService& _builtInTablesListService;
    VessraAnalyticsTracker& _analyticsTracker;
    std::shared_ptr<Framework::ILogger> _logger;
};

}
