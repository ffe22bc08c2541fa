#pragma once

#include "engine/core/Json.h"
#include "vessra/services/tables/VessraTableParser.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Corvana::Vessra::Api
{

/// One object of a table file, as the hand-written parsers read it. They forgive more than the general one: null is an
/// empty value, and a list that is no array is an empty list. Anything else that does not fit throws `ConversionError`.
class LenientRecord
{
public:
    explicit LenientRecord(const Engine::Json& object) : _object(object)
    {
        if (!object.is_object())
            throw ConversionError();
    }

    /// The rows under "list", each made by `readRow`, or nothing for a file that has no such array.
    template <typename Wrapper, typename ReadRow>
    static std::optional<Wrapper> ReadTable(const Engine::Json& file, ReadRow readRow)
    {
        if (!file.is_object() || !LenientRecord(file)["list"].is_array())
            return std::nullopt;
        Wrapper wrapper;
        wrapper.list = LenientRecord(file).Records("list", readRow);
        return wrapper;
    }

    /// Null for a missing key.
    const Engine::Json& operator[](std::string_view key) const
    {
        static const Engine::Json null;
        const auto found = _object.find(key);
        return found == _object.end() ? null : *found;
    }

    template <typename T>
    T Get(std::string_view key) const
    {
        return Convert<T>((*this)[key]);
    }

    template <typename T>
    std::vector<T> Values(std::string_view key) const
    {
        return Map(key, Convert<T>);
    }

    template <typename Read>
    auto Records(std::string_view key, Read read) const
    {
        return Map(key, [&](const Engine::Json& element) { return read(LenientRecord(element)); });
    }

private:
    template <typename T>
    static T Convert(const Engine::Json& value)
    {
        return value.is_null() ? T() : VessraTableParser::ParseValue<T>(value);
    }

    template <typename Change>
    auto Map(std::string_view key, Change change) const
    {
        std::vector<decltype(change(_object))> elements;
        if (const Engine::Json& list = (*this)[key]; list.is_array())
            for (const Engine::Json& element : list)
                elements.push_back(change(element));
        return elements;
    }

    const Engine::Json& _object;
};

}
