#pragma once

#include "engine/core/Time.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Engine
{

/// One argument of `Format`.
class FormatArgument
{
public:
    FormatArgument(bool value) : _value(std::string(value ? "True" : "False")) {}
    FormatArgument(char value) : _value(std::string(1, value)) {}
    FormatArgument(std::signed_integral auto value) : _value(static_cast<std::int64_t>(value)) {}
    FormatArgument(std::unsigned_integral auto value) : _value(static_cast<std::uint64_t>(value)) {}
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(const char* value) : _value(std::string(value ? value : "")) {}
    FormatArgument(std::string_view value) : _value(std::string(value)) {}
    FormatArgument(std::string value) : _value(std::move(value)) {}
    FormatArgument(UtcTime value) : _value(value) {}

    /// The value as text, in the given style (see `Format`).
    std::string ToText(std::string_view style = {}) const;

private:
    std::variant<std::string, std::int64_t, std::uint64_t, float, double, UtcTime> _value;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills a pattern that is only known at run time, such as a translation: "{0} of {1:F2}", with "{{" and "}}" for
/// braces. Numbers take the styles "F2" (decimals), "N0" (grouped by commas), "D2" and "00" (leading zeros); dates take
/// yyyy, MM, dd, HH, mm, ss and fff. A bad placeholder is left standing, so that a slip in a text is never an error.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... arguments)
{
    return FormatList(pattern, std::array<FormatArgument, sizeof...(Args)>{FormatArgument(arguments)...});
}

/// A value as invariant text: "True", "-12", "0.35", "1E+21", "NaN". Fractions get the fewest digits that read back.
inline std::string ToText(const FormatArgument& value, std::string_view style = {})
{
    return value.ToText(style);
}

}
