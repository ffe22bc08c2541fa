/*
 * Keeps the data and packaged paths in one process-wide object, built on first use. No lock guards
 * them, so they must be set before other threads read them.
 */
#include "engine/storage/Folders.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"

namespace Engine
{

namespace fs = std::filesystem;

namespace
{

constexpr std::string_view TEMPORARY = "tmp";
constexpr std::string_view PACKAGED = "packaged";

// For /opt/game/bin/app this tries /opt/game/bin/packaged, /opt/game/packaged, then /opt/packaged.
// The root has no relative path, which ends the loop.
fs::path FindPackaged()
{
    std::error_code error;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (fs::path folder = programFolder; folder.has_relative_path(); folder = folder.parent_path())
        if (fs::is_directory(folder / PACKAGED, error))
            return folder / PACKAGED;
    return programFolder / PACKAGED;
}

struct Paths
{
    fs::path data;
    fs::path packaged = FindPackaged();
};

Paths& ThePaths()
{
    static Immortal<Paths> paths;
    return *paths;
}

}

const fs::path& Folders::Persistent()
{
    if (ThePaths().data.empty())
        throw InvalidOperationException("No data folder has been chosen");
    return ThePaths().data;
}

fs::path Folders::Temporary()
{
    return Persistent() / TEMPORARY;
}

const fs::path& Folders::Packaged()
{
    return ThePaths().packaged;
}

void Folders::SetData(const fs::path& folder)
{
    // Comes before the assignment, so a throw leaves the earlier folder in place.
    fs::create_directories(folder / TEMPORARY);
    ThePaths().data = fs::absolute(folder);
}

void Folders::SetPackaged(const fs::path& folder)
{
    ThePaths().packaged = fs::absolute(folder);
}

}
