#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Task.h"

#include <functional>
#include <optional>
#include <stop_token>
#include <string>

namespace Corvana::Framework
{

/// Reads packaged files by their path under the packaged folder. Main thread only.
class StreamingAssetsReader
{
public:
    static bool IsInitialized();

    /// Starts loading the catalogue. `callback` is called once that is done, which may be at once.
    static void Initialize(std::function<void()> callback = {});

    /// Forgets the catalogue and the root that it was read from, so that the next use starts again from the packaged
    /// folder of that moment. Reads and a load under way end as they would have. For tests, which each package files of
    /// their own.
    static void Reset();

    static std::string GetFullPath(const std::string& path);

    /// These do not wait for the catalogue. They give nothing when the file cannot be read, which is logged, or when
    /// `stop` came first.
    static Engine::Task<std::optional<std::string>> ReadTextAsync(const std::string& path, std::stop_token stop = {});
    static Engine::Task<std::optional<Engine::Bytes>> ReadBytesAsync(const std::string& path,
                                                                     std::stop_token stop = {});
};

}
