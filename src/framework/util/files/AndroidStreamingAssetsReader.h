#pragma once

#include "framework/util/files/IStreamingAssetsReader.h"

#include <vector>

namespace Corvana::Framework
{

/// The reader of packaged files. A read ends in the next frame, as one from inside a phone's package would.
class AndroidStreamingAssetsReader final : public IStreamingAssetsReader
{
public:
    bool IsInitialized() const override { return _catalog.has_value(); }
    Engine::Task<> Initialize(std::string path) override;
    Engine::Task<std::optional<std::string>> ReadTextAsync(std::string fullPath, std::stop_token stop) override;
    Engine::Task<std::optional<Engine::Bytes>> ReadBytesAsync(std::string fullPath, std::stop_token stop) override;
    std::string GetFullPath(const std::string& path) const override;

    const std::optional<std::vector<std::string>>& Catalog() const { return _catalog; }

private:
    Engine::Task<> LoadCatalog();

    std::optional<std::string> _streamingAssetsPath;
    std::optional<std::vector<std::string>> _catalog;
};

}
