#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Task.h"
#include "engine/net/HttpMessages.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace App
{

/// A file that is not on the device, or is not what the catalogue says it is.
struct DamagedAssetError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// How far a download has got. It may be read at any time while the download runs.
struct DownloadStatus
{
    /// From 0 to 1, by bytes.
    float Fraction() const;

    std::int64_t TotalBytes = 0;
    std::int64_t FinishedBytes = 0;
    std::int64_t CurrentFileBytes = 0;
    std::shared_ptr<std::atomic<float>> CurrentFileShare;
};

/// The files that the game downloads instead of shipping with them, and their cache. The catalogue is packaged and has
/// the digest of every file, so only the very bytes that were built are ever kept or decoded. A file is cached under
/// its digest, never under its name.
class AssetCatalog
{
public:
    static constexpr const char* FILE_NAME = "asset_catalog.json";

    struct Entry
    {
        bool Matches(Engine::ByteView content) const;

        std::string Name;
        std::string Label;
        std::int64_t Size = 0;
        std::string Sha256;
    };

    /// Throws `FormatException` unless `text` is a catalogue. Files are asked for at `basePath`/name.
    AssetCatalog(std::string_view text, std::string basePath, std::filesystem::path cacheFolder);

    const std::vector<Entry>& Entries() const { return mEntries; }

    /// The bytes of a label that are not in the cache, or are damaged there.
    Engine::Task<std::int64_t> GetDownloadSize(std::string label) const;
    /// Fetches those, and throws at the first file that fails. The files before it stay in the cache.
    Engine::Task<> Download(std::string label, std::shared_ptr<DownloadStatus> status) const;
    /// Throws `DamagedAssetError` unless the file is whole in the cache.
    Engine::Task<Engine::Bytes> Read(std::string name) const;

    /// May change each request before it is sent.
    std::function<void(Engine::HttpRequest&)> WebRequestOverride;
    /// Hears of every failed download and read, before the caller does.
    std::function<void(const std::exception_ptr&)> ExceptionHandler;

private:
    Engine::Task<std::vector<Entry>> FindMissing(std::string label) const;
    Engine::Task<> Fetch(Entry entry, std::shared_ptr<std::atomic<float>> share) const;
    [[noreturn]] void Fail(const std::exception_ptr& error) const;

    std::vector<Entry> mEntries;
    std::string mBasePath;
    std::filesystem::path mCacheFolder;
};

}
