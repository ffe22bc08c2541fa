#include "framework/util/files/StreamingAssetsReader.h"

#include "engine/core/Immortal.h"
#include "engine/core/Scope.h"
#include "engine/storage/Folders.h"
#include "framework/util/files/AndroidStreamingAssetsReader.h"

#include <optional>

namespace Corvana::Framework
{

using Engine::Task;

namespace
{

std::optional<AndroidStreamingAssetsReader>& Slot()
{
    static Engine::Immortal<std::optional<AndroidStreamingAssetsReader>> reader;
    return *reader;
}

IStreamingAssetsReader& Instance()
{
    std::optional<AndroidStreamingAssetsReader>& reader = Slot();
    if (!reader)
        reader.emplace();
    return *reader;
}

Task<> InitializeAndCall(std::function<void()> callback)
{
    co_await Instance().Initialize(Engine::Folders::Packaged().string());
    if (callback)
        callback();
}

}

bool StreamingAssetsReader::IsInitialized()
{
    return Instance().IsInitialized();
}

void StreamingAssetsReader::Initialize(std::function<void()> callback)
{
    if (!IsInitialized())
        Engine::Scope::Global().Run(InitializeAndCall(std::move(callback)));
    else if (callback)
        callback();
}

void StreamingAssetsReader::Reset()
{
    Slot().reset();
}

std::string StreamingAssetsReader::GetFullPath(const std::string& path)
{
    Initialize();
    return Instance().GetFullPath(path);
}

Task<std::optional<std::string>> StreamingAssetsReader::ReadTextAsync(const std::string& path, std::stop_token stop)
{
    return Instance().ReadTextAsync(GetFullPath(path), std::move(stop));
}

Task<std::optional<Engine::Bytes>> StreamingAssetsReader::ReadBytesAsync(const std::string& path, std::stop_token stop)
{
    return Instance().ReadBytesAsync(GetFullPath(path), std::move(stop));
}

}
