#pragma once

#include "engine/core/Json.h"
#include "vessra/core/message/TypeConverter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvana::Vessra::Api
{

/// One object of a table file. A row, or a record nested in one, names its members to it:
///
///     void ReadMembers(const TableRecord& record) { record.Read("balls", balls); }
class TableRecord
{
public:
    /// Throws `ConversionError` unless `object` is a JSON object.
    explicit TableRecord(const Engine::Json& object);

    /// Leaves `member` alone when the key is missing.
    template <typename T>
    void Read(std::string_view key, T& member) const;

private:
    const Engine::Json* Find(std::string_view key) const;

    const Engine::Json& _object;
};

/// The top level of a table file.
template <typename TItem>
struct VessraTableItemsListWrapper
{
    std::optional<std::vector<TItem>> list;
};

/// Turns the JSON of a table file into typed rows. What does not fit its member throws `ConversionError`.
class VessraTableParser
{
public:
    /// A row type with a parser of its own names it as `Wrapper`: a list wrapper that has
    /// `static std::optional<Wrapper> FromTableData(const Engine::Json&)`. Any other needs `ReadMembers`.
    template <typename TItem>
    static VessraTableItemsListWrapper<TItem> Parse(const Engine::Json& file)
    {
        VessraTableItemsListWrapper<TItem> wrapper;
        const TableRecord record(file);
        if constexpr (requires { typename TItem::Wrapper; })
        {
            if (auto parsed = TItem::Wrapper::FromTableData(file))
                wrapper.list = std::move(parsed->list);
        }
        else if (file.contains("list"))
            record.Read("list", wrapper.list.emplace());
        return wrapper;
    }

    /// Numbers, flags and texts convert into each other. Null fits a text, an optional, an untyped member and a record,
    /// which it leaves as a new one; a list of records passes over it. A number or a list refuses it.
    template <typename T>
    static T ParseValue(const Engine::Json& value)
    {
        if constexpr (std::is_same_v<T, Engine::Json>)
            return value;
        else if constexpr (IsRecord<T>)
            return value.is_null() ? T{} : ParseInternal<T>(TableRecord(value));
        else if constexpr (requires { requires std::is_same_v<T, std::optional<typename T::value_type>>; })
            return value.is_null() ? T() : T(ParseValue<typename T::value_type>(value));
        else if constexpr (requires { requires std::is_same_v<T, std::vector<typename T::value_type>>; })
            return ParseList<typename T::value_type>(value);
        else if (auto converted = Untyped(value).template As<T>())
            return std::move(*converted);
        else
            throw ConversionError();
    }

private:
    template <typename T>
    static constexpr bool IsRecord = requires(T record, const TableRecord& members) { record.ReadMembers(members); };

    template <typename T>
    static T ParseInternal(const TableRecord& record)
    {
        T parsed{};
        if constexpr (requires { parsed.id; })
            record.Read("id", parsed.id);
        parsed.ReadMembers(record);
        return parsed;
    }

    template <typename T>
    static std::vector<T> ParseList(const Engine::Json& value)
    {
        if (!value.is_array())
            throw ConversionError();
        std::vector<T> list;
        for (const Engine::Json& element : value)
            if (!(IsRecord<T> && element.is_null()))
                list.push_back(ParseValue<T>(element));
        return list;
    }

    static VessraValue Untyped(const Engine::Json& value);
};

template <typename T>
void TableRecord::Read(std::string_view key, T& member) const
{
    if (const Engine::Json* value = Find(key))
        member = VessraTableParser::ParseValue<T>(*value);
}

}
