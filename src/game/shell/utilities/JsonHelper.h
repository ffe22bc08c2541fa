#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Json.h"

#include <string>
#include <string_view>
#include <vector>

/// Lists as JSON. The two directions differ: a list is written wrapped in an object, but read from a bare array.
namespace App::JsonHelper
{

template <typename T>
std::string arrayToJson(const std::vector<T>& array)
{
    return Engine::ToJsonText(Engine::Json::object({{"array", array}}));
}

/// Throws unless `json` is an array of `T`.
template <typename T>
std::vector<T> getJsonArray(std::string_view json)
{
    const auto array = Engine::ParseJson(json);
    if (!array || !array->is_array())
        throw Engine::FormatException("The text is not a JSON array.");
    return array->get<std::vector<T>>();
}

}
