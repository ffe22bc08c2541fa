#pragma once

#include "vessra/core/message/VessraValue.h"

#include <stdexcept>

namespace Corvana::Vessra
{

class ConversionError : public std::runtime_error
{
public:
    ConversionError() : std::runtime_error("The value cannot be converted to the requested type") {}
};

/// Converts what the server sent into a declared type. Unlike a record's typed reads, it throws `ConversionError`
/// when that is not possible, and it converts lists item by item.
class TypeConverter
{
public:
    /// An absent value gives an empty `T`.
    template <typename T>
    static T Convert(const VessraValue& value)
    {
        if constexpr (IS_LIST<T>)
            return ConvertToList<T>(value);
        else
            return value.IsAbsent() ? T{} : ChangeType<T>(value);
    }

    /// `TList` is a `std::vector`; `collection` is a list, a byte array or absent.
    template <typename TList>
    static TList ConvertToList(const VessraValue& collection)
    {
        TList converted;
        const auto append = [&](const auto& items) {
            for (const auto& item : items)
                converted.push_back(ChangeType<typename TList::value_type>(item));
        };

        if (const auto* list = collection.GetIf<VessraListPtr>())
            append(**list);
        else if (const auto* bytes = collection.GetIf<BytesPtr>())
            append(**bytes);
        else if (!IsEmptyCollection(collection))
            throw ConversionError();
        return converted;
    }

private:
    template <typename T>
    static constexpr bool IS_LIST = requires { requires std::is_same_v<T, std::vector<typename T::value_type>>; };

    template <typename T>
    static T ChangeType(const VessraValue& value)
    {
        if constexpr (IS_LIST<T>)
            return ConvertToList<T>(value);
        else if (auto converted = value.As<T>())
            return std::move(*converted);
        else
            throw ConversionError();
    }

    static bool IsEmptyCollection(const VessraValue& value);
};

}
