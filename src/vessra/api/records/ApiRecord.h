#pragma once

#include "vessra/core/message/IVessraObjectConvertable.h"
#include "vessra/core/message/TypeConverter.h"
#include "vessra/core/message/VessraObject.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace Corvana::Vessra::Api
{

using OptionalText = std::optional<std::string>;

/// How a field of type `T` is read from a message. What is missing or does not convert gives an empty `T`.
template <typename T>
struct FieldReader
{
    static T Read(const VessraValue& value)
    {
        if constexpr (std::derived_from<T, IVessraObjectConvertable>)
            return T(value.Record());
        else
            return value.As<T>().value_or(T{});
    }
};

/// An optional field is absent only in a record that was made without data.
template <typename T>
struct FieldReader<std::optional<T>>
{
    static T Read(const VessraValue& value) { return FieldReader<T>::Read(value); }
};

/// A list of records. Throws `ConversionError` for an item that is neither a record nor absent.
template <typename T>
struct FieldReader<std::vector<T>>
{
    static std::vector<T> Read(const VessraValue& value)
    {
        std::vector<T> items;
        if (const VessraListPtr list = value.List())
        {
            for (const VessraValue& item : *list)
                items.emplace_back(TypeConverter::Convert<VessraObjectPtr>(item));
        }
        return items;
    }
};

/// Reads and writes the record `R` by its one list of fields, `R::Fields()`.
template <typename R>
class ApiRecord : public IVessraObjectConvertable
{
public:
    /// An absent text is written as an empty one.
    VessraObjectPtr ConvertToVessraObject() const override
    {
        const auto data = VessraObject::Make();
        const R& record = static_cast<const R&>(*this);
        std::apply([&](auto... field) { (data->Set(field.key, Written(record.*field.member)), ...); }, R::Fields());
        return data;
    }

protected:
    template <typename T>
    struct FieldOf
    {
        std::string_view key;
        T R::* member;
    };

    template <typename T>
    static constexpr FieldOf<T> Field(std::string_view key, T R::* member)
    {
        return {key, member};
    }

    /// Null leaves every field as it is.
    void ReadFrom(const VessraObjectPtr& data)
    {
        if (data)
            std::apply([&](auto... field) { (Read(*data, field), ...); }, R::Fields());
    }

private:
    template <typename T>
    void Read(const VessraObject& data, FieldOf<T> field)
    {
        static_cast<R&>(*this).*field.member = FieldReader<T>::Read(data[field.key]);
    }

    static VessraValue Written(const OptionalText& text) { return text.value_or(""); }
    static VessraValue Written(const auto& value) { return value; }
};

}
