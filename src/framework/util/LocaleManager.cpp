/*
 * Finds texts by key, then parses them as numbers or fills their placeholders. `Fill` checks a
 * pattern against the number of arguments before it formats, so a mismatch is reported with the
 * key and the pattern.
 */
#include "framework/util/LocaleManager.h"

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "engine/core/platform/Platform.h"

#include <fmt/format.h>

#include <utility>

namespace Corvana::Framework
{

namespace
{

// Walks from brace to brace. With two arguments, "{{x}} {1}" passes: doubled braces are skipped as
// literals, and 1 is below 2. "{2}", "{0" and a lone "}" fail.
bool CanBeFilled(std::string_view rest, std::size_t argumentCount)
{
    for (std::size_t brace; (brace = rest.find_first_of("{}")) != rest.npos;)
    {
        rest.remove_prefix(brace);
        if (rest.starts_with("{{") || rest.starts_with("}}"))
        {
            rest.remove_prefix(2);
            continue;
        }
        const auto close = rest.find('}');
        if (close == 0 || close == rest.npos)
            return false;
        // The index ends at the first comma, colon or closing brace, so "{0,5:N2}" yields "0".
        // Text that is no number becomes -1 and is refused.
        const int index = Engine::ParseInt(rest.substr(1, rest.find_first_of(",:}") - 1)).value_or(-1);
        if (index < 0 || std::cmp_greater_equal(index, argumentCount))
            return false;
        rest.remove_prefix(close + 1);
    }
    return true;
}

}

std::string LocaleManager::GetString(const std::string& key)
{
    return Engine::Platform::Translations().Find(key).value_or(key);
}

int LocaleManager::GetInt(const std::string& key, int defaultValue)
{
    // Without a translation the key itself is parsed, so the default comes back unless the key
    // reads as a number.
    return Engine::ParseInt(GetString(key)).value_or(defaultValue);
}

float LocaleManager::GetFloat(const std::string& key, float defaultValue)
{
    return Engine::ParseFloat(GetString(key)).value_or(defaultValue);
}

std::string LocaleManager::Fill(const std::string& key, std::span<const Engine::FormatArgument> arguments)
{
    const auto pattern = GetString(key);
    if (!CanBeFilled(pattern, arguments.size()))
        throw Engine::FormatException(
            fmt::format("The text of {} does not fit {} arguments: {}", key, arguments.size(), pattern));
    return Engine::FormatList(pattern, arguments);
}

}
