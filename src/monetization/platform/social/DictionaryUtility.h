#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>

namespace Corvana::Social::Utils
{

class DictionaryUtility
{
public:
    /// Nothing unless `dictionary` is an object that has a text under `key`.
    static std::optional<std::string> TryGetString(const Engine::Json& dictionary, const char* key)
    {
        const auto found = dictionary.find(key);
        if (found == dictionary.end() || !found->is_string())
            return std::nullopt;
        return found->get<std::string>();
    }
};

}
