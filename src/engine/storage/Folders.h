#pragma once

#include <filesystem>

namespace Engine
{

/// Where the application's files are. Set them before any worker starts.
class Folders
{
public:
    /// The player's data. Asking before `SetData` is an error, so that no test can touch a real player's files.
    static const std::filesystem::path& Persistent();

    /// For files that may be lost between runs. It lies inside the data folder.
    static std::filesystem::path Temporary();

    /// The read-only files that ship with the game: by default the nearest folder "packaged" above the program.
    static const std::filesystem::path& Packaged();

    /// Chooses the data folder and makes it. Throws `std::filesystem::filesystem_error` when it cannot.
    static void SetData(const std::filesystem::path& folder);
    static void SetPackaged(const std::filesystem::path& folder);
};

}
