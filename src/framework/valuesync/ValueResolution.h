#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

/// Ways for a `ValueSyncer` to pick one value from those of its providers. No values give the zero value.
/// `Max` and `First` are objects, so that they can be passed without naming the value's type.
namespace Corvana::Framework::ValueResolution
{

template <class T, class Function>
T Aggregate(const std::vector<T>& values, Function function)
{
    return values.empty() ? T{} : std::accumulate(values.begin() + 1, values.end(), T(values.front()), function);
}

inline constexpr auto Max = []<class T>(const std::vector<T>& values) {
    return Aggregate(values, [](const T& best, const T& value) { return std::max(best, value); });
};

inline constexpr auto First = []<class T>(const std::vector<T>& values) {
    return values.empty() ? T{} : T(values.front());
};

inline bool Or(const std::vector<bool>& values)
{
    return Aggregate(values, std::logical_or());
}

inline std::string StringFirstNotEmpty(const std::vector<std::string>& values)
{
    return Aggregate(values,
                     [](const std::string& found, const std::string& value) { return found.empty() ? value : found; });
}

}
