#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Task.h"

#include <optional>
#include <stop_token>
#include <string>

namespace Corvana::Framework
{

/// Reads the files packaged with the application, wherever the platform keeps them.
class IStreamingAssetsReader
{
public:
    virtual ~IStreamingAssetsReader() = default;

    /// Whether a catalogue has been loaded, even an empty one.
    virtual bool IsInitialized() const = 0;

    /// Takes `path` as the root at once, and ends when the catalogue has been loaded.
    virtual Engine::Task<> Initialize(std::string path) = 0;

    /// These give nothing when the file cannot be read, which is logged, or when `stop` came first.
    virtual Engine::Task<std::optional<std::string>> ReadTextAsync(std::string fullPath, std::stop_token stop) = 0;
    virtual Engine::Task<std::optional<Engine::Bytes>> ReadBytesAsync(std::string fullPath, std::stop_token stop) = 0;

    virtual std::string GetFullPath(const std::string& path) const = 0;
};

}
