#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace Corvana::Framework
{

/// Typed reads from a JSON object whose values are loosely typed: a number may come as text, a flag as a number.
///
/// `T` is `bool`, `int`, `float`, `std::string`, `std::optional<std::string>` or `Engine::Json`. A stored null is a
/// value for the last three (empty, nothing, null), and no value for the others. No read ever throws.
class DictionaryUtility
{
public:
    /// Nothing when the key is missing or its value does not convert. Fractions round to the nearest, ties to even.
    template <typename T>
    static std::optional<T> TryGetValue(const Engine::Json& dictionary, std::string_view key);

    template <typename T>
    static T SafeGetValue(const Engine::Json& dictionary, std::string_view key, T defaultValue)
    {
        return TryGetValue<T>(dictionary, key).value_or(std::move(defaultValue));
    }

    /// Like `SafeGetValue`, but a flag may also be a number written as text.
    template <typename T>
    static T GetValue(const Engine::Json& dictionary, std::string_view key, T defaultValue)
    {
        if constexpr (std::is_same_v<T, bool>)
            return TryGetFlag(dictionary, key).value_or(defaultValue);
        else
            return SafeGetValue(dictionary, key, std::move(defaultValue));
    }

    static std::string GetValue(const Engine::Json& dictionary, std::string_view key, const char* defaultValue)
    {
        return GetValue<std::string>(dictionary, key, defaultValue);
    }

    /// Adds or replaces each entry of `source`; a nested object replaces its namesake whole. Throws `ArgumentException`
    /// unless both are objects.
    static void Merge(Engine::Json& destination, const Engine::Json& source);

private:
    static std::optional<bool> TryGetFlag(const Engine::Json& dictionary, std::string_view key);
};

}
