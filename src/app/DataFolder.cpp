#include "app/DataFolder.h"

#include "engine/core/Console.h"
#include "engine/storage/Storage.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

namespace App
{
namespace
{

std::runtime_error CannotWrite(const std::filesystem::path& folder, const std::error_code& error)
{
    return std::runtime_error(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
}

/// Gives the descriptor that holds the lock.
int Lock(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        error = {errno, std::generic_category()};
    if (error)
        throw CannotWrite(folder, error);

    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    {
        close(descriptor);
        throw std::runtime_error(fmt::format("the game is already running on the data folder {}", folder.string()));
    }
    return descriptor;
}

}

DataFolder::DataFolder(const std::filesystem::path& folder) : _lock(Lock(folder))
{
    bool opened = false;
    try
    {
        opened = Engine::OpenStorage(folder);
    }
    catch (const std::filesystem::filesystem_error& error)
    {
        // The folder's permissions can allow what its file system refuses, and they allow root anything.
        close(_lock);
        throw CannotWrite(folder, error.code());
    }
    // On a full disk the game still starts, and asks the player to make room.
    if (!opened)
        Engine::Console::Error(fmt::format("Progress cannot be saved in {}", folder.string()));
}

DataFolder::~DataFolder()
{
    Engine::CloseStorage();
    close(_lock);
}

std::filesystem::path DataFolder::Default()
{
    return (QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/bingo").toStdString();
}

}
