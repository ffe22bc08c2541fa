/*
 * Expands patterns in one pass from left to right. `FormatList` finds the placeholders, `Fill`
 * picks the argument and splits off its style, and `ToText` selects the `Styled` overload for the
 * type that the argument holds. Filled-in text goes straight to the result and is not scanned
 * again, so braces inside an argument are harmless.
 */
#include "engine/core/Format.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine
{

namespace
{

constexpr int MAX_DIGITS = 30;

// Works leftwards from the decimal point, or from the end if there is none, so an insertion never
// shifts a place still to come. "-1234567.89" becomes "-1234,567.89" and then "-1,234,567.89".
std::string Grouped(std::string number)
{
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    for (std::size_t place = std::min(number.find('.'), number.size()); place > firstDigit + 3;)
        number.insert(place -= 3, ",");
    return number;
}

// The sign does not count as a digit and stays in front: -7 padded to 3 gives "-007". A number
// that is already long enough is unchanged, as `min` keeps the unsigned subtraction from wrapping.
std::string Padded(std::string number, std::size_t digits)
{
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    const std::size_t present = number.size() - firstDigit;
    return number.insert(firstDigit, digits - std::min(digits, present), '0');
}

template <typename Number>
std::string Fixed(Number value, int decimals)
{
    // Integers skip floating point, so large 64-bit values keep every digit; their decimals are
    // plain zeros, as in "5.00".
    if constexpr (std::integral<Number>)
        return fmt::to_string(value) + (decimals > 0 ? "." + std::string(decimals, '0') : "");
    else
        return fmt::format("{:.{}f}", value, decimals);
}

template <typename Number>
std::string Styled(Number value, std::string_view style)
{
    // These two checks come before any style, because padding or grouping would treat the letters
    // as digits.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    if (style.empty())
        return ToUpper(fmt::to_string(value));
    if (style.find_first_not_of('0') == std::string_view::npos)
        return Padded(Fixed(value, 0), style.size());

    // Without a readable count, D takes 0 and the other letters 2. The clamp limits how much text
    // a pattern can demand.
    const int digits = std::clamp(ParseInt(style.substr(1)).value_or(style[0] == 'D' ? 0 : 2), 0, MAX_DIGITS);
    switch (style[0])
    {
    case 'F': return Fixed(value, digits);
    case 'N': return Grouped(Fixed(value, digits));
    case 'D': return Padded(Fixed(value, 0), digits);
    // An unknown letter falls back to the unstyled text. The empty style returns early, so this
    // recurses only once.
    default: return Styled(value, {});
    }
}

std::string Styled(const std::string& text, std::string_view)
{
    return text;
}

std::string Styled(UtcTime moment, std::string_view style)
{
    // Rounding down rather than towards zero keeps the time of day positive for moments before
    // 1970.
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::milliseconds>(moment - day));
    const std::pair<std::string_view, std::int64_t> fields[] = {{"yyyy", static_cast<int>(date.year())},
                                                                {"MM", static_cast<unsigned>(date.month())},
                                                                {"dd", static_cast<unsigned>(date.day())},
                                                                {"HH", time.hours().count()},
                                                                {"mm", time.minutes().count()},
                                                                {"ss", time.seconds().count()},
                                                                {"fff", time.subseconds().count()}};

    std::string text(style.empty() ? "MM/dd/yyyy HH:mm:ss" : style);
    // Names are matched by case, which separates months (MM) from minutes (mm). Each is replaced
    // by digits, so no later name can match inside an earlier value.
    for (const auto& [name, value] : fields)
        text = ReplaceAll(text, name, Padded(fmt::to_string(value), name.size()));
    return text;
}

/// The text for what stands between a pair of braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments)
{
    const std::size_t colon = placeholder.find(':');
    // An index that does not parse becomes -1 and is refused along with those out of range, which
    // leaves the placeholder standing.
    const int index = ParseInt(placeholder.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments))
        return std::nullopt;
    return arguments[index].ToText(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}

std::string FormatArgument::ToText(std::string_view style) const
{
    return std::visit([&](const auto& value) { return Styled(value, style); }, _value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments)
{
    std::string result;
    while (!pattern.empty())
    {
        const std::size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
        const bool escaped = pattern.starts_with("{{") || pattern.starts_with("}}");
        if (!escaped && close != std::string_view::npos)
        {
            if (const auto text = Fill(pattern.substr(1, close - 1), arguments))
            {
                result += *text;
                pattern.remove_prefix(close + 1);
                continue;
            }
        }
        // Reached by plain text, doubled braces and bad placeholders. "{{0}}" yields "{0}": each
        // pair adds one brace and consumes two. A bad placeholder gives up only its "{" here, and
        // the rest follows as ordinary text.
        result += pattern[0];
        pattern.remove_prefix(escaped ? 2 : 1);
    }
    return result;
}

}
