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

/// Gives the descriptor that holds the lock.
int Lock(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        error = {errno, std::generic_category()};
    if (error)
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));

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
    // On a full disk the game still starts, and asks the player to make room.
    if (!Engine::OpenStorage(folder))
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
