#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace App
{

/// A key of the configuration with its fallback. Calling it reads the value as it is now.
/// `T` is bool, int, float or std::string.
template <typename T>
struct ConfigKey
{
    const char* name;
    std::conditional_t<std::is_same_v<T, std::string>, const char*, T> fallback = {};

    T operator()() const;
};

/// A key whose text holds a JSON array. It gives nothing when it is absent or holds anything else.
/// `T` is int, float or std::string.
template <typename T>
struct ConfigListKey
{
    const char* name;

    std::optional<std::vector<T>> operator()() const;
};

}
