#pragma once

#include "engine/storage/Storage.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Testing
{

/// A new empty folder, removed with this object.
class TempFolder
{
public:
    TempFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "bingo-XXXXXX";
        if (!mkdtemp(name.data()))
            throw std::runtime_error("Cannot make a temporary folder");
        _path = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

/// A fresh installation: an empty data folder with the preferences and the protected store open in it.
class TempStorage : public TempFolder
{
public:
    TempStorage() { Engine::OpenStorage(Path()); }
    ~TempStorage() { Engine::CloseStorage(); }

    /// Forgets what is in memory and reads the files again, as a restart does.
    void Reopen() const
    {
        Engine::CloseStorage();
        Engine::OpenStorage(Path());
    }
};

}
