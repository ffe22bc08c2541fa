/*
 * Decodes bytes to UTF-8 by trying the given charset, then a byte-order mark, then taking the
 * bytes as they are. `ToUtf8` converts through iconv, and its empty result tells `DecodeText` to
 * try the next source.
 */
#include "framework/util/TextEncoding.h"

#include "engine/core/Text.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace Corvana::Framework
{

namespace
{

using namespace std::string_view_literals;

constexpr auto UTF8_MARK = "\xEF\xBB\xBF"sv;
constexpr auto REPLACEMENT = "\xEF\xBF\xBD"sv;

// The mark of UTF-32LE begins with that of UTF-16LE, so it is tried first.
constexpr std::pair<std::string_view, const char*> MARKS[] = {
    {"\xFF\xFE\0\0"sv, "UTF-32LE"},
    {"\0\0\xFE\xFF"sv, "UTF-32BE"},
    {"\xFF\xFE"sv, "UTF-16LE"},
    {"\xFE\xFF"sv, "UTF-16BE"},
};

// Nothing for an encoding that the system does not know.
std::optional<std::string> ToUtf8(std::string_view input, const std::string& encoding)
{
    const auto name = Engine::ToUpper(encoding);
    if (name == "UTF-8")
        return std::string(input);
    const iconv_t converter = iconv_open("UTF-8", name.c_str());
    // `iconv_open` reports failure as -1, not null, so this test comes before the guard, which
    // would otherwise close an invalid handle.
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        return std::nullopt;
    const std::unique_ptr<void, int (*)(iconv_t)> guard(converter, iconv_close);

    // How much to skip at damaged input. Skipping a whole unit keeps the units that follow
    // aligned.
    const std::size_t unitSize = name.starts_with("UTF-32") ? 4 : name.starts_with("UTF-16") ? 2 : 1;
    std::string text;
    std::array<char, 4096> buffer;
    while (!input.empty())
    {
        char* from = const_cast<char*>(input.data());
        char* to = buffer.data();
        std::size_t left = input.size();
        std::size_t room = buffer.size();
        // A full buffer (E2BIG) also returns an error, but only ends this round: the loop goes on
        // with the rest. An invalid or cut-off sequence counts as damage, and `from` is left
        // pointing at it.
        const bool damaged = iconv(converter, &from, &left, &to, &room) == SIZE_MAX && errno != E2BIG;
        text.append(buffer.data(), to);
        input = {from, left};
        if (damaged)
        {
            text += REPLACEMENT;
            // The minimum covers a cut-off end: a single last byte of UTF-16 removes 1, not 2.
            input.remove_prefix(std::min(unitSize, left));
        }
    }
    return text;
}

}

std::string DecodeText(Engine::ByteView bytes, const std::string& charset)
{
    const auto input = Engine::AsText(bytes);
    auto decoded = charset.empty() ? std::nullopt : ToUtf8(input, charset);
    for (const auto& [mark, encoding] : MARKS)
        if (!decoded && input.starts_with(mark))
            decoded = ToUtf8(input, encoding);

    auto text = decoded ? std::move(*decoded) : std::string(input);
    // A mark that went through the conversion comes out as these three bytes, so one check serves
    // converted and plain input alike.
    if (text.starts_with(UTF8_MARK))
        text.erase(0, UTF8_MARK.size());
    return text;
}

}
