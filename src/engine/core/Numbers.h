#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Engine
{

/// Narrows a wide number to an int, stopping at the ends of its range instead of wrapping round.
constexpr int ClampToInt(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// `a + b`, stopping at the ends of an int's range.
constexpr int SaturatedSum(int a, int b)
{
    return ClampToInt(std::int64_t{a} + b);
}

}
