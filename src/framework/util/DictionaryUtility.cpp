/*
 * Reads loosely typed JSON values by looking up a key and passing the entry to the Convert
 * specialization for the wanted type. An empty optional means "no such value" throughout, which
 * lets callers fall back to a default. Flags can take a second route, TryGetFlag, that goes
 * through text.
 */
#include "framework/util/DictionaryUtility.h"

#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"

#include <cmath>
#include <limits>

namespace Corvana::Framework
{

using Engine::Json;

namespace
{

using OptionalText = std::optional<std::string>;

// Booleans count as 1 or 0; text, null, arrays and objects give nothing.
std::optional<double> NumberOf(const Json& value)
{
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

template <typename T>
std::optional<T> Convert(const Json& value);

template <>
std::optional<bool> Convert(const Json& value)
{
    if (value.is_string())
        return Engine::ParseBool(value.get_ref<const std::string&>());
    const auto number = NumberOf(value);
    return number ? std::optional(*number != 0) : std::nullopt;
}

template <>
std::optional<int> Convert(const Json& value)
{
    if (value.is_string())
        return Engine::ParseInt(value.get_ref<const std::string&>());
    // NAN fails both comparisons below, so one test rejects non-numbers and values out of range.
    // 2.5 gives 2, 3.5 gives 4, and 2147483648 gives nothing.
    const double rounded = std::nearbyint(NumberOf(value).value_or(NAN));
    const bool fits = rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max();
    return fits ? std::optional(static_cast<int>(rounded)) : std::nullopt;
}

template <>
std::optional<float> Convert(const Json& value)
{
    if (value.is_string())
        return Engine::ParseFloat(value.get_ref<const std::string&>());
    const double number = NumberOf(value).value_or(NAN);
    // Tested before the cast, because converting a double beyond the float range is undefined;
    // 1e39 gives nothing.
    const bool fits = std::abs(number) <= std::numeric_limits<float>::max();
    return fits ? std::optional(static_cast<float>(number)) : std::nullopt;
}

template <>
std::optional<std::string> Convert(const Json& value)
{
    switch (value.type())
    {
    case Json::value_t::null: return "";
    case Json::value_t::string: return value.get<std::string>();
    case Json::value_t::boolean: return Engine::ToText(value.get<bool>());
    case Json::value_t::number_float: return Engine::ToText(value.get<double>());
    case Json::value_t::number_integer:
    // Printed directly, since a double would lose digits of large integers such as
    // 9007199254740993.
    case Json::value_t::number_unsigned: return value.dump();
    default: return std::nullopt;
    }
}

template <>
std::optional<OptionalText> Convert(const Json& value)
{
    // The outer optional says that the conversion worked, the inner one that the value is null, so
    // a stored null differs from a missing key.
    if (value.is_null())
        return std::make_optional<OptionalText>();
    auto text = Convert<std::string>(value);
    return text ? std::make_optional<OptionalText>(std::move(text)) : std::nullopt;
}

template <>
std::optional<Json> Convert(const Json& value)
{
    return std::make_optional<Json>(value);
}

}

template <typename T>
std::optional<T> DictionaryUtility::TryGetValue(const Json& dictionary, std::string_view key)
{
    // On anything but an object, find returns end, so the read gives nothing.
    const auto entry = dictionary.find(key);
    return entry == dictionary.end() ? std::nullopt : Convert<T>(*entry);
}

// The template is defined only in this source file, so a further type needs both a Convert
// specialization and an instantiation here.
template std::optional<bool> DictionaryUtility::TryGetValue(const Json&, std::string_view);
template std::optional<int> DictionaryUtility::TryGetValue(const Json&, std::string_view);
template std::optional<float> DictionaryUtility::TryGetValue(const Json&, std::string_view);
template std::optional<std::string> DictionaryUtility::TryGetValue(const Json&, std::string_view);
template std::optional<OptionalText> DictionaryUtility::TryGetValue(const Json&, std::string_view);
template std::optional<Json> DictionaryUtility::TryGetValue(const Json&, std::string_view);

std::optional<bool> DictionaryUtility::TryGetFlag(const Json& dictionary, std::string_view key)
{
    const auto text = SafeGetValue<std::string>(dictionary, key, "");
    // Commas are dropped as group separators: "1,000" reads as 1000 and so as true, "0" as false.
    // Text that is no number, such as "true", goes to ParseBool.
    if (const auto number = Engine::ParseDouble(Engine::ReplaceAll(text, ",", "")))
        return *number != 0;
    return Engine::ParseBool(text);
}

void DictionaryUtility::Merge(Json& destination, const Json& source)
{
    // Checked first because update would silently turn a null destination into an object.
    if (!destination.is_object() || !source.is_object())
        throw Engine::ArgumentException("Only dictionaries can be merged.");
    // Not recursive: merging {"b":{"y":2}} into {"a":1,"b":{"x":1}} leaves {"a":1,"b":{"y":2}}.
    destination.update(source);
}

}
