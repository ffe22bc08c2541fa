#pragma once

#include <filesystem>

namespace App
{

/// The player's data folder, held by this process alone, with the preferences open in it. The lock goes with the
/// process, however that ends.
class DataFolder
{
public:
    /// Throws, with a line fit for the user, when the folder cannot be written or another copy of the game has it.
    explicit DataFolder(const std::filesystem::path& folder);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    /// "bingo" in the user's XDG data folder.
    static std::filesystem::path Default();

private:
    int _lock = -1;
};

}
