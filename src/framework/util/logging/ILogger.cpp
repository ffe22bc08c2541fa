/*
 * Filters a log call by level, fills the message's placeholders from left to right and passes the
 * finished text to Write.
 */
#include "framework/util/logging/ILogger.h"

#include <span>
#include <string>

namespace Corvana::Framework
{

namespace
{

// A placeholder that finds no argument is left standing: a slip in a log line must never become an error.
std::string FillTemplate(std::string_view rest, std::span<const Engine::FormatArgument> arguments)
{
    // With the argument 7, "{{a}} {b}" becomes "{a} 7". Arguments left over at the end are
    // dropped.
    std::string text;
    while (!rest.empty())
    {
        const bool escaped = rest.starts_with("{{") || rest.starts_with("}}");
        // Stays npos for an escaped brace, an ordinary character, a brace without a partner or
        // when the arguments have run out; one character is then copied.
        const auto close = !escaped && rest.starts_with('{') && !arguments.empty() ? rest.find('}') : rest.npos;
        if (close == rest.npos)
        {
            text += rest.front();
            rest.remove_prefix(escaped ? 2 : 1);
            continue;
        }
        const auto placeholder = rest.substr(1, close - 1);
        const auto colon = placeholder.find(':');
        // "{price:0.00}" passes on "0.00" as the format.
        text += arguments.front().ToText(colon == placeholder.npos ? "" : placeholder.substr(colon + 1));
        arguments = arguments.subspan(1);
        rest.remove_prefix(close + 1);
    }
    return text;
}

}

void ILogger::Log(LogLevel level, const std::exception_ptr& error, std::string_view message,
                  std::initializer_list<Engine::FormatArgument> arguments)
{
    // Checked first, so a disabled level costs no formatting.
    if (!IsEnabled(level))
        return;
    if (std::empty(arguments))
        Write(level, message, error);
    else
        Write(level, FillTemplate(message, arguments), error);
}

}
