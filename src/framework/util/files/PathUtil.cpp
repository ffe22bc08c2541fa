/*
 * Joins a path to a root as plain text and path operations, without touching the disk.
 */
#include "framework/util/files/PathUtil.h"

#include <filesystem>

namespace Corvana::Framework
{

std::string PathUtil::GetFullPath(const std::string& streamingAssetsPath, const std::string& path)
{
    if (path.starts_with(streamingAssetsPath))
        return path;
    // Joining an empty path would append a separator to the root.
    return path.empty() ? streamingAssetsPath : (std::filesystem::path(streamingAssetsPath) / path).string();
}

}
