#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The folder of downloaded tables. Its file names are made of a number and a name that the game registered, so no text
/// from the network is ever part of a path.
namespace Corvana::Vessra::Api::TableCache
{

struct NameAndVersion
{
    std::string Name;
    std::int64_t Version = 0;
};

std::filesystem::path GetCacheDirectoryPath();
std::filesystem::path GetCachePath(const std::string& tableName, std::int64_t version);

/// Such as "7_Levels.json.gz", in the cache and on the server alike.
std::string FileName(const std::string& tableName, std::int64_t version);
std::optional<NameAndVersion> TryExtractNameAndVersion(const std::filesystem::path& file);

/// The cached files whose names end with `tableName` and the extension.
std::vector<std::filesystem::path> Files(const std::string& tableName = {});

}
