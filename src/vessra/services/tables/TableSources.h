#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>

namespace Corvana::Framework
{
class IHttpClient;
}

// The three places that a table file can come from. Each gives the table its rows and true, or leaves it alone and
// gives false. What is passed by reference must outlive the task.
namespace Corvana::Vessra::Api
{

class BuiltInTablesListService;
class VessraTableBase;

/// The cache of earlier downloads. A damaged file is deleted, so that the next download can take its place.
class VessraTableFileLoader
{
public:
    static Engine::Task<bool> LoadAsync(VessraTableBase& table, std::string tableName, std::int64_t version);

    /// A version below 1 stands for whichever is cached.
    static std::filesystem::path GetFilePath(const std::string& tableName, std::int64_t version);
};

/// The copy that is packaged with the game.
class VessraTableStreamingAssetsLoader
{
public:
    explicit VessraTableStreamingAssetsLoader(const BuiltInTablesListService& builtInTablesListService)
        : _builtInTablesListService(builtInTablesListService)
    {
    }

    Engine::Task<bool> LoadAsync(VessraTableBase& table, std::string tableName, std::int64_t version,
                                 std::stop_token stop) const;

    /// A version below 1 stands for the one in the packaged list.
    std::string GetFilePath(const std::string& tableName, std::int64_t version) const;

private:
    const BuiltInTablesListService& _builtInTablesListService;
};

/// A download, tried three times. A file that reads well goes into the cache.
class VessraTableWebLoader
{
public:
    /// Throws `OperationCanceledException` when it is stopped between two attempts.
    static Engine::Task<bool> LoadAsync(Framework::IHttpClient& client, VessraTableBase& table, std::string tableName,
                                        std::int64_t version, std::stop_token stop);

    static std::string GetTableUrl(const std::string& tableName, std::int64_t version);

private:
    static Engine::Task<std::optional<Engine::Bytes>> InternalLoad(Framework::IHttpClient& client,
                                                                   std::string tableName, std::string url,
                                                                   std::stop_token stop);
};

class VessraTableSaver
{
public:
    /// Writes the whole file or nothing, and never replaces one. A failure is only logged.
    static Engine::Task<> SaveToCacheAsync(Engine::Bytes file, std::string tableName, std::int64_t version);
};

}
