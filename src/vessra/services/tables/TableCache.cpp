#include "vessra/services/tables/TableCache.h"

#include "engine/core/Text.h"
#include "vessra/core/services/IApplicationInfo.h"
#include "vessra/core/services/VessraServices.h"

#include <fmt/format.h>

namespace Corvana::Vessra::Api::TableCache
{

namespace fs = std::filesystem;

namespace
{

const std::string EXTENSION = ".json.gz";

}

fs::path GetCacheDirectoryPath()
{
    return fs::path(VessraServices::ApplicationInfo().PersistentDataPath()) / "VessraTables";
}

fs::path GetCachePath(const std::string& tableName, std::int64_t version)
{
    return GetCacheDirectoryPath() / FileName(tableName, version);
}

std::string FileName(const std::string& tableName, std::int64_t version)
{
    return fmt::format("{0}_{1}.json.gz", version, tableName);
}

std::optional<NameAndVersion> TryExtractNameAndVersion(const fs::path& file)
{
    std::string name = file.filename().string();
    if (!name.ends_with(EXTENSION))
        return std::nullopt;
    name.resize(name.size() - EXTENSION.size());

    const std::size_t gap = name.find('_');
    const auto version = Engine::ParseLong(name.substr(0, gap));
    if (gap == name.npos || !version)
        return std::nullopt;
    return NameAndVersion{name.substr(gap + 1), *version};
}

std::vector<fs::path> Files(const std::string& tableName)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(GetCacheDirectoryPath(), error), end; entry != end; entry.increment(error))
        if (entry->path().filename().string().ends_with(tableName + EXTENSION))
            files.push_back(entry->path());
    return files;
}

}
