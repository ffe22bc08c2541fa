#include "vessra/core/message/InvariantText.h"

#include "engine/core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Corvana::Vessra::InvariantText
{

namespace
{

/// Removes a leading sign and tells whether it was a minus.
bool TakeSign(std::string_view& text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    return negative;
}

/// Tells overflow from underflow, which `from_chars` reports alike.
bool IsHuge(std::string_view number)
{
    const auto digits = number.substr(0, number.find_first_of("eE"));
    const auto point = static_cast<std::int64_t>(std::min(digits.find('.'), digits.size()));
    const auto firstSignificant = static_cast<std::int64_t>(digits.find_first_of("123456789"));
    if (digits.size() == number.size())
        return firstSignificant < point;

    const auto exponentText = number.substr(digits.size() + 1);
    const auto exponent = ParseInteger<std::int64_t>(exponentText);
    return exponent ? *exponent > firstSignificant - point : !exponentText.starts_with('-');
}

}

template <typename Real>
std::string Of(Real number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";

    char text[32];
    char* end = std::to_chars(text, std::end(text), number, std::chars_format::general, SIGNIFICANT_DIGITS<Real>).ptr;
    std::replace(text, end, 'e', 'E');
    return {text, end};
}

template <typename Integer>
std::optional<Integer> ParseInteger(std::string_view text)
{
    text = Engine::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    Integer number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

template <typename Real>
std::optional<Real> ParseReal(std::string_view text)
{
    using Limits = std::numeric_limits<Real>;
    text = Engine::Trim(text);
    if (text == "NaN")
        return Limits::quiet_NaN();
    if (text == "Infinity" || text == "-Infinity")
        return text.starts_with('-') ? -Limits::infinity() : Limits::infinity();

    const bool negative = TakeSign(text);
    if (text.find_first_of("0123456789.") != 0)
        return std::nullopt;

    const auto whole = text.substr(0, text.find_first_of(".eE"));
    std::string bare(whole);
    std::erase(bare, ',');
    bare += text.substr(whole.size());

    const auto number = NearestReal<Real>(bare);
    if (!number || std::isinf(*number))
        return std::nullopt;
    return negative ? -*number : *number;
}

template <typename Real>
std::optional<Real> NearestReal(std::string_view number)
{
    Real value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::invalid_argument || end != number.data() + number.size())
        return std::nullopt;
    if (error == std::errc())
        return value;

    const Real magnitude = IsHuge(number) ? std::numeric_limits<Real>::infinity() : 0;
    return number.starts_with('-') ? -magnitude : magnitude;
}

template std::string Of(float);
template std::string Of(double);
template std::optional<std::int64_t> ParseInteger(std::string_view);
template std::optional<std::uint64_t> ParseInteger(std::string_view);
template std::optional<float> ParseReal(std::string_view);
template std::optional<double> ParseReal(std::string_view);
template std::optional<float> NearestReal(std::string_view);
template std::optional<double> NearestReal(std::string_view);

}
