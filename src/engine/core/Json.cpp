#include "engine/core/Json.h"

namespace Engine
{

std::optional<Json> ParseJson(std::string_view text)
{
    // Copying, comparing and printing a value all recurse, so depth is refused here, before a value exists.
    struct TooDeep
    {
    };
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MAX_JSON_DEPTH)
            throw TooDeep();
        return true;
    };
    try
    {
        Json value = Json::parse(text, limitDepth, false);
        if (!value.is_discarded())
            return value;
    }
    catch (const TooDeep&)
    {
    }
    return std::nullopt;
}

std::string ToJsonText(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}
