#pragma once

#include "engine/core/Json.h"

#include <filesystem>
#include <utility>

namespace Sdk::Local
{

/// What a stand-in remembers between runs. It is kept apart from the game's saved data, as a real service's is.
class StateFile
{
public:
    /// With an empty path nothing is remembered.
    explicit StateFile(std::filesystem::path path = {}) : _path(std::move(path)) {}

    /// Always an object: an empty one when the file is missing or damaged.
    Engine::Json Load() const;

    /// False, and a line in the log, when the file could not be written.
    bool Save(const Engine::Json& state) const;

private:
    std::filesystem::path _path;
};

}
