#pragma once

#include "engine/core/Format.h"

#include <array>
#include <span>
#include <string>

namespace Corvana::Framework
{

/// Texts in the player's language. A key that has no translation stands for itself.
class LocaleManager
{
public:
    static std::string GetString(const std::string& key);

    /// Fills "{0}", "{1}" and so on. Throws `FormatException` for a stray brace, or a placeholder with no argument.
    template <typename... Args>
    static std::string FormatString(const std::string& key, const Args&... arguments)
    {
        return Fill(key, std::array<Engine::FormatArgument, sizeof...(Args)>{Engine::FormatArgument(arguments)...});
    }

    /// The translation read as a number.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);

private:
    static std::string Fill(const std::string& key, std::span<const Engine::FormatArgument> arguments);
};

}
