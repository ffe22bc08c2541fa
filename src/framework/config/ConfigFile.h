#pragma once

#include "engine/core/Json.h"
#include "engine/core/Task.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Corvana::Framework
{

/// The configuration's two local copies: the one saved by this version of the application, and the packaged defaults.
class ConfigFile
{
public:
    ConfigFile();

    /// Merges the saved copy into `config` or, if that leaves it empty, the packaged defaults. It never fails.
    /// `config` must outlive the task.
    Engine::Task<> LoadAndMerge(Engine::Json* config) const;

    /// The JSON object in `json`. Anything else but no text and null is logged.
    static std::optional<Engine::Json> TryParse(const std::optional<std::string>& json);

    /// Replaces the saved copy on a worker, after any earlier saves, and deletes the copies of other versions.
    void SaveConfig(const Engine::Json& config);

private:
    std::filesystem::path _savedFilePath;
    std::filesystem::path _builtinFilePath;
    Engine::Task<> _lastSave;
};

}
