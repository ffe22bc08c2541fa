/*
 * Reads the configuration from the saved copy, falling back on the packaged defaults, and writes
 * it back on a worker thread. Absent or malformed text becomes an empty result instead of an
 * error, so a start without usable files still succeeds. Each save awaits the one before it
 * through `_lastSave`, which keeps the writes to the one file in call order.
 */
#include "framework/config/ConfigFile.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/platform/Platform.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"
#include "framework/util/DictionaryUtility.h"
#include "framework/util/files/TextFileLoader.h"

#include <fmt/format.h>

namespace Corvana::Framework
{

using Engine::Console;
using Engine::Json;
using Engine::Task;
namespace fs = std::filesystem;

namespace
{

constexpr std::string_view SAVED_PREFIX = "appconfig";
constexpr std::string_view SAVED_SUFFIX = ".json";

void DeleteOldFiles(const fs::path& current)
{
    try
    {
        for (const auto& file : fs::directory_iterator(current.parent_path()))
        {
            const auto name = file.path().filename().string();
            // With version 1.2 running, appconfig1.1.json is removed, while appconfig1.2.json and
            // files with other names stay.
            if (name.starts_with(SAVED_PREFIX) && name.ends_with(SAVED_SUFFIX) && name != current.filename())
                fs::remove(file);
        }
    }
    catch (const fs::filesystem_error& error)
    {
        Console::Info(fmt::format("[Config] Failed deleting old files: {}", error.what()));
    }
}

// The path and the values are taken by value, since the coroutine goes on after `SaveConfig` has
// returned and the caller's object may have changed by then.
Task<> SaveAfter(Task<> previousSave, fs::path file, Json config)
{
    if (!previousSave.IsDone())
        co_await std::move(previousSave);
    co_await Engine::ThreadPool::Run([file = std::move(file), config = std::move(config)] {
        Console::Info("[Config] SaveConfig");
        if (!Engine::WriteFileWhole(file, Engine::ToJsonText(config)))
            Console::Info(fmt::format("[Config] Failed to save: cannot write {}", file.string()));
        DeleteOldFiles(file);
    });
}

Task<std::optional<std::string>> ReadPackagedText(fs::path file)
{
    try
    {
        // The read is awaited inside the `try`, because handing its task back unawaited would let
        // the exception escape the handler.
        co_return co_await TextFileLoader::ReadTextFromStreamingAssets(file);
    }
    catch (const std::exception&)
    {
        co_return std::nullopt;
    }
}

}

ConfigFile::ConfigFile()
    : _savedFilePath(Engine::Folders::Persistent() /
                     fmt::format("{}{}{}", SAVED_PREFIX, Engine::Platform::Device().ApplicationVersion, SAVED_SUFFIX)),
      _builtinFilePath(Engine::Folders::Packaged() / "remote_config_defaults.json")
{
}

Task<> ConfigFile::LoadAndMerge(Json* config) const
{
    if (const auto saved = TryParse(co_await TextFileLoader::ReadTextFromFile(_savedFilePath)))
        DictionaryUtility::Merge(*config, *saved);
    // A saved empty object falls through to the defaults, but a single saved key is enough to skip
    // them entirely.
    if (!config->empty())
        co_return;

    if (const auto builtin = TryParse(co_await ReadPackagedText(_builtinFilePath)))
        DictionaryUtility::Merge(*config, *builtin);
    else
        Console::Info("[Config] Failed to load config from StreamingAssets");
}

std::optional<Json> ConfigFile::TryParse(const std::optional<std::string>& json)
{
    if (!json || json->empty())
        return std::nullopt;

    auto parsed = Engine::ParseJson(*json);
    if (parsed && parsed->is_object())
        return parsed;
    if (!parsed || !parsed->is_null())
    {
        Console::Info(fmt::format("[Config] Failed to parse: {}",
                                  parsed ? "the root is not an object" : "malformed or too deeply nested JSON"));
    }
    return std::nullopt;
}

void ConfigFile::SaveConfig(const Json& config)
{
    _lastSave = SaveAfter(std::move(_lastSave), _savedFilePath, config);
}

}
