#include "vessra/core/message/LibraryJSON.h"

namespace Corvana::Vessra::LibraryJSON
{

namespace
{

using Engine::Json;

Json FromValue(const VessraValue& value, int depth);

Json FromRecord(const VessraObject& record, int depth)
{
    // The keys are known to differ, so they are appended without the search that `operator[]` makes.
    Json::object_t object;
    object.reserve(static_cast<std::size_t>(record.Count()));
    for (const auto& [key, value] : record)
        object.emplace_back(key, FromValue(value, depth + 1));
    return object;
}

Json FromList(const VessraList& list, int depth)
{
    Json::array_t array;
    for (const auto& item : list)
        array.push_back(FromValue(item, depth + 1));
    return array;
}

Json FromValue(const VessraValue& value, int depth)
{
    return value.Visit([depth]<typename T>(const T& held) -> Json {
        if constexpr (std::is_same_v<T, std::monostate>)
            return nullptr;
        else if constexpr (std::is_same_v<T, VessraObjectPtr>)
            return depth < MAX_NESTING_DEPTH ? FromRecord(*held, depth) : Json();
        else if constexpr (std::is_same_v<T, VessraListPtr>)
            return depth < MAX_NESTING_DEPTH ? FromList(*held, depth) : Json();
        else if constexpr (std::is_same_v<T, BytesPtr>)
            return *held;
        else
            return held;
    });
}

template <typename Integer>
VessraValue Narrowest(Integer number)
{
    if (std::in_range<std::int32_t>(number))
        return static_cast<std::int32_t>(number);
    if (std::in_range<std::int64_t>(number))
        return static_cast<std::int64_t>(number);
    return number;
}

}

Json From(const VessraValue& value)
{
    return FromValue(value, 0);
}

Json From(const VessraObject& record)
{
    return FromRecord(record, 0);
}

VessraValue ToValue(const Json& json)
{
    switch (json.type())
    {
    case Json::value_t::boolean: return json.get<bool>();
    case Json::value_t::number_integer: return Narrowest(json.get<std::int64_t>());
    case Json::value_t::number_unsigned: return Narrowest(json.get<std::uint64_t>());
    case Json::value_t::number_float: return json.get<double>();
    case Json::value_t::string: return json.get<std::string>();
    case Json::value_t::array: {
        VessraList list;
        for (const auto& item : json)
            list.push_back(ToValue(item));
        return list;
    }
    case Json::value_t::object: {
        VessraObject record;
        for (const auto& [key, item] : json.items())
            record.Set(key, ToValue(item));
        return record;
    }
    default: return {};
    }
}

}
