/*
 * Parses the catalogue and keeps a disk cache whose files are named by their SHA-256 digest.
 * Hashing and disk access run on the thread pool, on copies of the entries and the folder, so
 * those jobs do not touch the catalogue object. Download asks FindMissing what is absent or
 * damaged and fetches those files one after another, while Read serves only what the cache holds
 * whole. The errors that these two detect go through Fail.
 */
#include "game/shell/downloads/AssetCatalog.h"

#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/ThreadPool.h"
#include "engine/net/Hash.h"
#include "engine/net/Http.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

using namespace Engine;

namespace App
{

namespace
{

using Entry = AssetCatalog::Entry;

constexpr std::size_t DIGEST_LENGTH = 64;

// Allows only 64 lower-case hexadecimal digits. The digest becomes a file name, so this also keeps
// separators and dots out of the path.
bool IsDigest(std::string_view text)
{
    return text.size() == DIGEST_LENGTH && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::vector<Entry> ParseEntries(std::string_view text)
{
    std::vector<Entry> entries;
    try
    {
        // Text that cannot be parsed becomes null, on which at() throws, so it ends in the same
        // FormatException as a missing field.
        const Json catalog = ParseJson(text).value_or(nullptr);
        for (const Json& file : catalog.at("files"))
            entries.push_back({file.at("name"), file.at("label"), file.at("size"), file.at("sha256")});
    }
    catch (const Json::exception& error)
    {
        throw FormatException(fmt::format("The asset catalogue cannot be read: {}", error.what()));
    }
    // One bad entry rejects the whole catalogue.
    for (const Entry& entry : entries)
    {
        if (entry.Size <= 0 || !IsDigest(entry.Sha256))
            throw FormatException(fmt::format("The asset catalogue has no size or digest for {}", entry.Name));
    }
    return entries;
}

// Gives nothing for a file that is absent or whose size or digest differs, so a partial file
// counts as missing and is fetched again.
std::optional<Bytes> ReadCached(const std::filesystem::path& folder, const Entry& entry)
{
    const std::optional<std::string> content = ReadFile(folder / entry.Sha256, entry.Size);
    if (!content || !entry.Matches(AsBytes(*content)))
        return std::nullopt;
    return ToBytes(*content);
}

std::int64_t SizeOf(const std::vector<Entry>& entries)
{
    std::int64_t size = 0;
    for (const Entry& entry : entries)
        size += entry.Size;
    return size;
}

}

float DownloadStatus::Fraction() const
{
    // Holds until the sizes are known, and when nothing is missing; it avoids a division by zero.
    if (TotalBytes == 0)
        return 0;
    // With 300 bytes in total, 100 finished and half of a 100-byte file loaded, the result is (100
    // + 50) / 300 = 0.5.
    const double current = CurrentFileShare ? CurrentFileShare->load() * static_cast<double>(CurrentFileBytes) : 0;
    return static_cast<float>((static_cast<double>(FinishedBytes) + current) / static_cast<double>(TotalBytes));
}

bool Entry::Matches(ByteView content) const
{
    // The size is compared first, so content of the wrong length is not hashed.
    return std::ssize(content) == Size && ToHex(Engine::Sha256(content)) == Sha256;
}

AssetCatalog::AssetCatalog(std::string_view text, std::string basePath, std::filesystem::path cacheFolder)
    : mEntries(ParseEntries(text)), mBasePath(std::move(basePath)), mCacheFolder(std::move(cacheFolder))
{
}

Task<std::vector<Entry>> AssetCatalog::FindMissing(std::string label) const
{
    return ThreadPool::Run([entries = mEntries, folder = mCacheFolder, label = std::move(label)]() mutable {
        // Reads and hashes each cached file of the label, so every call costs disk and processor
        // time.
        std::erase_if(entries, [&](const Entry& entry) { return entry.Label != label || ReadCached(folder, entry); });
        return std::move(entries);
    });
}

Task<std::int64_t> AssetCatalog::GetDownloadSize(std::string label) const
{
    co_return SizeOf(co_await FindMissing(std::move(label)));
}

Task<> AssetCatalog::Download(std::string label, std::shared_ptr<DownloadStatus> status) const
{
    try
    {
        const std::vector<Entry> missing = co_await FindMissing(std::move(label));
        status->TotalBytes = SizeOf(missing);
        for (const Entry& entry : missing)
        {
            status->CurrentFileBytes = entry.Size;
            status->CurrentFileShare = std::make_shared<std::atomic<float>>(0.0f);
            co_await Fetch(entry, status->CurrentFileShare);
            // The share must go before the full size is added, or Fraction would count this file
            // twice.
            status->CurrentFileShare.reset();
            status->FinishedBytes += entry.Size;
        }
    }
    catch (...)
    {
        Fail(std::current_exception());
    }
}

// Takes the entry by value, so the coroutine has its own copy across the awaits.
Task<> AssetCatalog::Fetch(Entry entry, std::shared_ptr<std::atomic<float>> share) const
{
    HttpRequest request{.Url = mBasePath + "/" + entry.Name, .Progress = std::move(share)};
    // Runs once the request is complete, so it sees the final URL and may replace it.
    if (WebRequestOverride)
        WebRequestOverride(request);

    HttpResponse response = co_await Http::Send(std::move(request));
    if (!response.IsSuccess())
        throw std::runtime_error(fmt::format("The server answered {} for {}", response.Status, entry.Name));

    // The check comes before the write, so a body that does not match never reaches the cache.
    co_await ThreadPool::Run([entry, folder = mCacheFolder, content = std::move(response.Body)] {
        if (!entry.Matches(content))
            throw DamagedAssetError(fmt::format("The server's {} does not match the catalogue", entry.Name));
        if (!WriteFileWhole(folder / entry.Sha256, AsText(content)))
            throw std::runtime_error(fmt::format("{} cannot be saved", entry.Name));
    });
}

Task<Bytes> AssetCatalog::Read(std::string name) const
{
    const auto entry = std::ranges::find(mEntries, name, &Entry::Name);
    if (entry == mEntries.end())
        Fail(std::make_exception_ptr(ArgumentException(fmt::format("The asset catalogue has no {}", name))));

    // Checks the digest on every read, so damage done since the download shows up here.
    std::optional<Bytes> content =
        co_await ThreadPool::Run([entry = *entry, folder = mCacheFolder] { return ReadCached(folder, entry); });
    if (!content)
        Fail(std::make_exception_ptr(DamagedAssetError(fmt::format("{} is missing or damaged", name))));
    co_return std::move(*content);
}

// Tells the handler first and then rethrows the same exception, so callers can still catch it by
// its own type.
void AssetCatalog::Fail(const std::exception_ptr& error) const
{
    if (ExceptionHandler)
        ExceptionHandler(error);
    std::rethrow_exception(error);
}

}
