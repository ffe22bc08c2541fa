/*
 * Converts and compares what a VessraValue holds by visiting its variant, with each branch picked
 * at compile time from the held type. The `As` template in the header ends in the To functions
 * here, and the numeric ones share ToInteger and ToReal. A kind with no conversion gives an empty
 * optional instead of an exception.
 */
#include "vessra/core/message/VessraValue.h"

#include "engine/core/Text.h"
#include "vessra/core/message/InvariantText.h"
#include "vessra/core/message/VessraObject.h"

#include <cmath>
#include <limits>

namespace Corvana::Vessra
{

namespace
{

// Flags are handled before the integers because `std::in_range` does not accept bool.
template <typename Integer>
std::optional<Integer> ToInteger(const VessraValue& value)
{
    return value.Visit([]<typename T>(const T& held) -> std::optional<Integer> {
        if constexpr (std::is_same_v<T, bool>)
            return held ? 1 : 0;
        else if constexpr (std::is_integral_v<T>)
        {
            if (std::in_range<Integer>(held))
                return static_cast<Integer>(held);
        }
        else if constexpr (std::is_floating_point_v<T>)
        {
            using Limits = std::numeric_limits<Integer>;
            // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. The upper bound is
            // exclusive and built as a power of two because the largest 64-bit integers have no
            // exact double: for int64 the bound is 2^63, which itself fails. NaN fails both
            // comparisons.
            const double rounded = std::nearbyint(held);
            if (rounded >= static_cast<double>(Limits::min()) && rounded < std::ldexp(1.0, Limits::digits))
                return static_cast<Integer>(rounded);
        }
        else if constexpr (std::is_same_v<T, std::string>)
            return InvariantText::ParseInteger<Integer>(held);
        return std::nullopt;
    });
}

// Unlike ToInteger this accepts a loss of precision: the integer 16777217 becomes the float
// 16777216.
template <typename Real>
std::optional<Real> ToReal(const VessraValue& value)
{
    return value.Visit([]<typename T>(const T& held) -> std::optional<Real> {
        if constexpr (std::is_arithmetic_v<T>)
            return static_cast<Real>(held);
        else if constexpr (std::is_same_v<T, std::string>)
            return InvariantText::ParseReal<Real>(held);
        else
            return std::nullopt;
    });
}

}

// The new pointer is never null, so empty bytes, like an empty list or record below, are still a
// value and not absent.
VessraValue::VessraValue(Engine::Bytes bytes) : _value(std::make_shared<Engine::Bytes>(std::move(bytes))) {}

VessraValue::VessraValue(VessraList list) : _value(std::make_shared<VessraList>(std::move(list))) {}

VessraValue::VessraValue(VessraObject record) : _value(std::make_shared<VessraObject>(std::move(record))) {}

// Both an absent value and one of another kind end as null here, so a caller that must tell them
// apart asks IsAbsent.
VessraObjectPtr VessraValue::Record() const
{
    return As<VessraObjectPtr>().value_or(nullptr);
}

VessraListPtr VessraValue::List() const
{
    return As<VessraListPtr>().value_or(nullptr);
}

bool VessraValue::operator==(const VessraValue& other) const
{
    return Visit([&]<typename T>(const T& held) {
        // Null when the other value holds a different type, which makes the two unequal without
        // any conversion.
        const T* theirs = other.GetIf<T>();
        if constexpr (std::is_floating_point_v<T>)
        {
            // NaN counts as equal to NaN here, so a value always equals its own copy.
            if (theirs && std::isnan(held))
                return std::isnan(*theirs);
        }
        return theirs && held == *theirs;
    });
}

// Any number but zero is true, so 0.5, -1 and NaN all are.
std::optional<bool> VessraValue::ToFlag() const
{
    return Visit([]<typename T>(const T& held) -> std::optional<bool> {
        if constexpr (std::is_arithmetic_v<T>)
            return held != T{};
        else if constexpr (std::is_same_v<T, std::string>)
            return Engine::ParseBool(held);
        else
            return std::nullopt;
    });
}

std::optional<std::int64_t> VessraValue::ToSigned() const
{
    return ToInteger<std::int64_t>(*this);
}

// Does not go through ToSigned, which would refuse everything above 2^63 - 1.
std::optional<std::uint64_t> VessraValue::ToUnsigned() const
{
    return ToInteger<std::uint64_t>(*this);
}

std::optional<float> VessraValue::ToFloat() const
{
    return ToReal<float>(*this);
}

std::optional<double> VessraValue::ToDouble() const
{
    return ToReal<double>(*this);
}

std::optional<std::string> VessraValue::ToText() const
{
    // The bool branch must precede the integral one, which would also match and write "1" for
    // true.
    return Visit([]<typename T>(const T& held) -> std::optional<std::string> {
        if constexpr (std::is_same_v<T, std::monostate>)
            return "";
        else if constexpr (std::is_same_v<T, bool>)
            return held ? "True" : "False";
        else if constexpr (std::is_integral_v<T>)
            return std::to_string(held);
        else if constexpr (std::is_floating_point_v<T>)
            return InvariantText::Of(held);
        else if constexpr (std::is_same_v<T, std::string>)
            return held;
        else
            return std::nullopt;
    });
}

}
