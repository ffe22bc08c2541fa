/*
 * Trims, compares, splits and parses text byte by byte. Only ASCII letters change case, so the
 * bytes of longer UTF-8 characters pass through untouched. The number parsers share one template
 * over `from_chars`, which ignores the locale. `Trim` returns a view into its argument, which must
 * outlive the result.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>

namespace Engine
{

namespace
{

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

char Lower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

char Upper(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::string Map(std::string_view text, char (*change)(char))
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), change);
    return result;
}

template <typename Number>
std::optional<Number> Parse(std::string_view text)
{
    text = Trim(text);
    // `from_chars` accepts a minus but no plus, so one plus is dropped: "+5" gives 5. "+-5" keeps
    // its plus and is refused, where dropping it would give -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Checking `stop` refuses "12x", which parses as 12 but leaves the x.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

}

std::string_view Trim(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos)
        return "";
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

std::string ToLower(std::string_view text)
{
    return Map(text, Lower);
}

std::string ToUpper(std::string_view text)
{
    return Map(text, Upper);
}

bool EqualsIgnoreCase(std::string_view left, std::string_view right)
{
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // Replaced text is not searched again: "aaa" with "aa" to "b" gives "ba". An empty `from`
    // would match at 0 forever, so it leaves the text as it is.
    for (std::size_t found = 0; !from.empty() && (found = text.find(from)) != std::string_view::npos;)
    {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    for (std::size_t found = 0; (found = text.find(separator)) != std::string_view::npos;)
    {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    // What follows the last separator is a piece even when empty: "a,,b" gives three pieces and
    // "a," gives two.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string result;
    // The first piece is known by its address, not its content, so two empty pieces joined by ","
    // give ",".
    for (const std::string& piece : pieces)
        result.append(&piece == pieces.data() ? "" : separator).append(piece);
    return result;
}

std::optional<int> ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text)
{
    // " True " gives true, while "1" and "yes" give nothing.
    for (const bool value : {true, false})
        if (EqualsIgnoreCase(Trim(text), value ? "true" : "false"))
            return value;
    return std::nullopt;
}

}
