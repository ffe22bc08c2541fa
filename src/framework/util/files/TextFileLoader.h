#pragma once

#include "engine/core/Task.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Corvana::Framework
{

/// Reads text files: UTF-8, unless a byte-order mark says otherwise.
class TextFileLoader
{
public:
    /// Nothing if the file is missing or cannot be read.
    static Engine::Task<std::optional<std::string>> ReadTextFromFile(std::filesystem::path path);

    /// A packaged file, by its full location. Ends in the next frame, and throws if the file cannot be read.
    static Engine::Task<std::string> ReadTextFromStreamingAssets(std::filesystem::path path);
};

}
