#include "vessra/services/remoteconfig/VessraConfigProvider.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Waits.h"
#include "engine/core/platform/Platform.h"
#include "engine/storage/Files.h"
#include "engine/storage/Folders.h"

#include <fmt/format.h>

namespace Corvana::Framework
{

using Engine::Json;
using Engine::Task;

namespace
{

Json ReadParams(const std::filesystem::path& file)
{
    auto parameters = Engine::ParseJson(Engine::ReadFile(file).value_or(""));
    if (!parameters || !parameters->is_object())
        throw Engine::FormatException(fmt::format("{} does not hold a JSON object", file.string()));
    return std::move(*parameters);
}

Task<> WriteAfter(Task<> previousWrite, std::filesystem::path file, std::string text)
{
    if (!previousWrite.IsDone())
        co_await std::move(previousWrite);
    if (!co_await Engine::ThreadPool::Run([file, text] { return Engine::WriteFileWhole(file, text); }))
        Engine::Console::Exception(fmt::format("Cannot write {}", file.string()));
}

}

VessraConfigProvider::VessraConfigProvider(std::string projectID)
    : _vessraConfigLoadingService(std::move(projectID)),
      _savedFilePath(Engine::Folders::Persistent() /
                     fmt::format("additionalParams{}.json", Engine::Platform::Device().ApplicationVersion))
{
}

void VessraConfigProvider::Initialize(std::function<void()> callback)
{
    _initialized = true;
    if (callback)
        callback();
}

void VessraConfigProvider::Fetch(std::function<void(bool)> callback)
{
    _scope.Run(FetchRoutine(std::move(callback)));
}

Task<> VessraConfigProvider::FetchRoutine(std::function<void(bool)> callback)
{
    _loadedAdditionalParams = co_await LoadAdditionalParams();
    const auto result = co_await _vessraConfigLoadingService.Load(*_loadedAdditionalParams);
    callback(result.has_value());
}

Json VessraConfigProvider::GetConfigValue(const std::string& key, const Json& defaultValue) const
{
    const auto& config = _vessraConfigLoadingService.Config();
    return config && config->contains(key) ? config->at(key) : defaultValue;
}

void VessraConfigProvider::SaveAdditionalParams(const Json& parameters)
{
    if (!parameters.is_null())
        _lastSave = WriteAfter(std::move(_lastSave), _savedFilePath, Engine::ToJsonText(parameters));
}

Task<Json> VessraConfigProvider::LoadAdditionalParams() const
{
    co_await Engine::WaitUntil([this] { return _lastSave.IsDone(); });
    if (!Engine::FileExists(_savedFilePath))
        co_return Json::object();
    co_return co_await Engine::ThreadPool::Run([file = _savedFilePath] { return ReadParams(file); });
}

}
