#pragma once

#include <string>

namespace Corvana::Framework
{

class PathUtil
{
public:
    /// `path` under the root `streamingAssetsPath`, unless it is absolute or begins with that root already.
    static std::string GetFullPath(const std::string& streamingAssetsPath, const std::string& path);
};

}
