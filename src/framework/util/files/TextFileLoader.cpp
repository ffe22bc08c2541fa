/*
 * Reads a whole file and decodes it with no charset given, so a byte-order mark decides. The
 * packaged variant builds on the plain one and turns its empty result into an exception.
 */
#include "framework/util/files/TextFileLoader.h"

#include "engine/core/Waits.h"
#include "engine/storage/Files.h"
#include "framework/util/TextEncoding.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Corvana::Framework
{

Engine::Task<std::optional<std::string>> TextFileLoader::ReadTextFromFile(std::filesystem::path path)
{
    const auto content = Engine::ReadFile(path);
    co_return content ? std::optional(DecodeText(Engine::AsBytes(*content))) : std::nullopt;
}

Engine::Task<std::string> TextFileLoader::ReadTextFromStreamingAssets(std::filesystem::path path)
{
    // `path` is a value parameter because it is used after this wait, when a caller's temporary
    // would be gone.
    co_await Engine::NextFrame();
    auto text = co_await ReadTextFromFile(path);
    // An empty text passes; only a missing one throws.
    if (!text)
        throw std::runtime_error(fmt::format("Cannot read the packaged file '{}'", path.string()));
    co_return std::move(*text);
}

}
