#pragma once

#include "engine/core/Bytes.h"
#include "vessra/core/message/IVessraObjectConvertable.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Corvana::Vessra
{

class VessraObject;
class VessraValue;

/// Records, lists and byte arrays are shared, not copied. A null pointer is "absent".
using VessraObjectPtr = std::shared_ptr<VessraObject>;
using VessraList = std::vector<VessraValue>;
using VessraListPtr = std::shared_ptr<VessraList>;
using BytesPtr = std::shared_ptr<Engine::Bytes>;

/// How many records and lists may lie within each other. The codecs refuse more.
inline constexpr int MAX_NESTING_DEPTH = 128;

/// One value of a record or list: absent, a flag, a number, a text, a byte array, a list or a record.
/// A number keeps its width and sign, so a 32-bit 5 does not equal a 64-bit 5; `As` converts between them.
class VessraValue
{
public:
    using Variant = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint16_t, std::uint32_t,
                                 std::uint64_t, float, double, std::string, BytesPtr, VessraListPtr, VessraObjectPtr>;

    VessraValue() = default;
    VessraValue(std::nullptr_t) {}
    VessraValue(std::nullopt_t) {}

    template <typename T>
        requires std::is_arithmetic_v<T>
    VessraValue(T number) : _value(Stored(number))
    {
    }

    // An enumeration is kept as its number, so that every writer sends the value and it reads back as the same member;
    // written as null, it would reach the server as nothing and come back absent.
    template <typename T>
        requires std::is_enum_v<T>
    VessraValue(T member) : VessraValue(static_cast<std::underlying_type_t<T>>(member))
    {
    }

    VessraValue(char character) : _value(std::string(1, character)) {}
    VessraValue(const char* text) : _value(std::in_place_type<std::string>, text) {}
    VessraValue(std::string_view text) : _value(std::in_place_type<std::string>, text) {}
    VessraValue(std::string text) : _value(std::move(text)) {}

    VessraValue(BytesPtr bytes) : _value(Shared(std::move(bytes))) {}
    VessraValue(VessraListPtr list) : _value(Shared(std::move(list))) {}
    VessraValue(VessraObjectPtr record) : _value(Shared(std::move(record))) {}
    VessraValue(Engine::Bytes bytes);
    VessraValue(VessraList list);
    VessraValue(VessraObject record);
    VessraValue(const IVessraObjectConvertable& object) : VessraValue(object.ConvertToVessraObject()) {}

    template <typename T>
    VessraValue(const std::vector<T>& items) : VessraValue(VessraList(items.begin(), items.end()))
    {
    }

    template <typename T>
    VessraValue(const std::optional<T>& value) : VessraValue(value ? VessraValue(*value) : VessraValue())
    {
    }

    bool IsAbsent() const { return Is<std::monostate>(); }

    /// Whether the value is exactly of type `T`, one of the types of `Variant`.
    template <typename T>
    bool Is() const
    {
        return std::holds_alternative<T>(_value);
    }

    /// The value when it is exactly of type `T`, else null.
    template <typename T>
    const T* GetIf() const
    {
        return std::get_if<T>(&_value);
    }

    /// The record or list held, or null for any other kind of value.
    VessraObjectPtr Record() const;
    VessraListPtr List() const;

    /// The value converted to `T`, or nothing when it cannot be. Flags, numbers and texts convert into each other
    /// (floats round half to even; what does not fit fails); records, lists and byte arrays are only themselves.
    /// An absent value is no flag or number, but it is an empty text, a null pointer and an empty optional.
    template <typename T>
    std::optional<T> As() const;

    template <typename Visitor>
    decltype(auto) Visit(Visitor&& visitor) const
    {
        return std::visit(std::forward<Visitor>(visitor), _value);
    }

    /// Same type and same value. Records, lists and byte arrays are equal only when they are the same object.
    bool operator==(const VessraValue& other) const;

private:
    template <typename T>
    static auto Stored(T number)
    {
        if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T> || std::is_same_v<T, std::uint16_t>)
            return number;
        else if constexpr (sizeof(T) == 8)
            return static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(number);
        else
            return +number;
    }

    template <typename T>
    static Variant Shared(std::shared_ptr<T> pointer)
    {
        return pointer ? Variant(std::move(pointer)) : Variant();
    }

    std::optional<bool> ToFlag() const;
    std::optional<std::int64_t> ToSigned() const;
    std::optional<std::uint64_t> ToUnsigned() const;
    std::optional<float> ToFloat() const;
    std::optional<double> ToDouble() const;
    std::optional<std::string> ToText() const;

    Variant _value;
};

template <typename T>
std::optional<T> VessraValue::As() const
{
    if constexpr (std::is_same_v<T, VessraValue>)
        return std::make_optional(*this);
    else if constexpr (std::is_same_v<T, bool>)
        return ToFlag();
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        return ToUnsigned();
    else if constexpr (std::is_integral_v<T>)
    {
        const auto number = ToSigned();
        return number && std::in_range<T>(*number) ? std::optional(static_cast<T>(*number)) : std::nullopt;
    }
    else if constexpr (std::is_enum_v<T>)
    {
        const auto number = As<std::underlying_type_t<T>>();
        return number ? std::optional(static_cast<T>(*number)) : std::nullopt;
    }
    else if constexpr (std::is_same_v<T, float>)
        return ToFloat();
    else if constexpr (std::is_same_v<T, double>)
        return ToDouble();
    else if constexpr (std::is_same_v<T, std::string>)
        return ToText();
    else
    {
        if (IsAbsent())
            return std::make_optional<T>();
        if constexpr (requires { typename T::element_type; })
            return Is<T>() ? std::optional(*GetIf<T>()) : std::nullopt;
        else
        {
            static_assert(std::is_same_v<T, std::optional<typename T::value_type>>,
                          "Read a list as VessraListPtr, or convert its items with TypeConverter");
            auto value = As<typename T::value_type>();
            return value ? std::make_optional<T>(std::move(value)) : std::nullopt;
        }
    }
}

}
