#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text that machines read: letter case and white space are ASCII's, and no locale has a say.

namespace Engine
{

std::string_view Trim(std::string_view text);
bool IsBlank(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view left, std::string_view right);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// The whole text must be the number, apart from white space around it; a sign is allowed. Out of range gives nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);

/// The same, with a point, an exponent, "NaN" and "Infinity".
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);

}
