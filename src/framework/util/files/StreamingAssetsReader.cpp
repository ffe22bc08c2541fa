/*
 * Keeps one shared reader, made on first use, and forwards calls to it. Reads build their path
 * through `GetFullPath`, which starts the catalogue's load if there is none yet, so no explicit
 * `Initialize` is needed first.
 */
#include "framework/util/files/StreamingAssetsReader.h"

#include "engine/core/Immortal.h"
#include "engine/core/Scope.h"
#include "engine/storage/Folders.h"
#include "framework/util/files/AndroidStreamingAssetsReader.h"

#include <memory>

namespace Corvana::Framework
{

using Engine::Task;

namespace
{

std::shared_ptr<IStreamingAssetsReader>& Slot()
{
    static Engine::Immortal<std::shared_ptr<IStreamingAssetsReader>> reader;
    return *reader;
}

// The reference is to the slot itself, which `Reset` empties. Code that must outlast a reset
// copies the pointer, as `InitializeAndCall` does.
const std::shared_ptr<IStreamingAssetsReader>& Instance()
{
    std::shared_ptr<IStreamingAssetsReader>& reader = Slot();
    if (!reader)
        reader = std::make_shared<AndroidStreamingAssetsReader>();
    return reader;
}

/// Holds on to the reader, so that a load under way ends on the one that began it, even after a `Reset`.
Task<> InitializeAndCall(std::shared_ptr<IStreamingAssetsReader> reader, std::function<void()> callback)
{
    co_await reader->Initialize(Engine::Folders::Packaged().string());
    if (callback)
        callback();
}

}

bool StreamingAssetsReader::IsInitialized()
{
    return Instance()->IsInitialized();
}

void StreamingAssetsReader::Initialize(std::function<void()> callback)
{
    // A call during a load starts another `InitializeAndCall`, which waits for that same load, so
    // its callback is not lost. The global scope runs the task, so the caller has none to keep.
    if (!IsInitialized())
        Engine::Scope::Global().Run(InitializeAndCall(Instance(), std::move(callback)));
    else if (callback)
        callback();
}

void StreamingAssetsReader::Reset()
{
    Slot().reset();
}

std::string StreamingAssetsReader::GetFullPath(const std::string& path)
{
    // Comes first because the reader takes its root there, and the path depends on the root.
    Initialize();
    return Instance()->GetFullPath(path);
}

Task<std::optional<std::string>> StreamingAssetsReader::ReadTextAsync(const std::string& path, std::stop_token stop)
{
    return Instance()->ReadTextAsync(GetFullPath(path), std::move(stop));
}

Task<std::optional<Engine::Bytes>> StreamingAssetsReader::ReadBytesAsync(const std::string& path, std::stop_token stop)
{
    return Instance()->ReadBytesAsync(GetFullPath(path), std::move(stop));
}

}
