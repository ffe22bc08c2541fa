/*
 * Reads files under a root that `Initialize` sets before it loads a list of entries from a
 * catalogue file there. Text reads are byte reads followed by decoding. Reads do not consult the
 * catalogue; its presence is what `IsInitialized` reports.
 */
#include "framework/util/files/AndroidStreamingAssetsReader.h"

#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/core/Waits.h"
#include "engine/storage/Files.h"
#include "framework/util/TextEncoding.h"
#include "framework/util/files/PathUtil.h"

#include <fmt/format.h>

namespace Corvana::Framework
{

using Engine::Task;

namespace
{

constexpr auto NAME = "AndroidStreamingAssetsReader";
constexpr auto CATALOG_FILE = "__catalog__.txt";

// Handles all line endings by turning "\r" into "\n": "a\r\nb" splits into "a", "" and "b", and
// the blank one is dropped.
std::vector<std::string> EntriesOf(std::string_view text)
{
    std::vector<std::string> entries;
    for (const auto& line : Engine::Split(Engine::ReplaceAll(text, "\r", "\n"), '\n'))
        if (!Engine::IsBlank(line))
            entries.emplace_back(Engine::Trim(line));
    return entries;
}

}

Task<> AndroidStreamingAssetsReader::Initialize(std::string path)
{
    // A repeated call with the same root waits for the load already begun instead of starting
    // another.
    if (path == _streamingAssetsPath)
        return Engine::WaitUntil([this] { return IsInitialized(); });
    // Must precede `LoadCatalog`, which builds the catalogue's path from it.
    _streamingAssetsPath = std::move(path);
    return LoadCatalog();
}

Task<> AndroidStreamingAssetsReader::LoadCatalog()
{
    const auto file = GetFullPath(CATALOG_FILE);
    // A failed read counts as empty, so the catalogue still gets set, to an empty list. Were it
    // left unset, those waiting in `Initialize` would not finish.
    const auto bytes = (co_await ReadBytesAsync(file, {})).value_or(Engine::Bytes());
    if (bytes.empty())
        Engine::Console::Error(fmt::format("[{}] StreamingAssets catalog is empty: {}", NAME, file));
    _catalog = EntriesOf(DecodeText(bytes));
}

Task<std::optional<std::string>> AndroidStreamingAssetsReader::ReadTextAsync(std::string fullPath, std::stop_token stop)
{
    const auto bytes = co_await ReadBytesAsync(std::move(fullPath), std::move(stop));
    co_return bytes ? std::optional(DecodeText(*bytes)) : std::nullopt;
}

Task<std::optional<Engine::Bytes>> AndroidStreamingAssetsReader::ReadBytesAsync(std::string fullPath,
                                                                                std::stop_token stop)
{
    co_await Engine::NextFrame();
    // The only check of `stop`: a request that comes later does not affect the read. Nothing is
    // logged, since stopping is no error.
    if (stop.stop_requested())
        co_return std::nullopt;
    if (const auto content = Engine::ReadFile(fullPath))
        co_return Engine::ToBytes(*content);

    const auto reason = Engine::FileExists(fullPath) ? "It cannot be read." : "It is not in the package.";
    Engine::Console::Error(fmt::format("[{0}] Failed to read file '{1}': {2}", NAME, fullPath, reason));
    co_return std::nullopt;
}

std::string AndroidStreamingAssetsReader::GetFullPath(const std::string& path) const
{
    // Before `Initialize` the root counts as empty, and `PathUtil` then returns `path` unchanged.
    return PathUtil::GetFullPath(_streamingAssetsPath.value_or(""), path);
}

}
