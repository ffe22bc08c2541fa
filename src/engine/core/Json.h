#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine
{

/// General-purpose JSON. Objects keep their keys in insertion order.
using Json = nlohmann::ordered_json;

/// Parses text from outside. Gives nothing for text that is malformed or nested deeper than `MAX_JSON_DEPTH`.
std::optional<Json> ParseJson(std::string_view text);

/// Compact JSON text. Bytes that are not UTF-8 are replaced, so this never throws.
std::string ToJsonText(const Json& value);

inline constexpr int MAX_JSON_DEPTH = 128;

}
