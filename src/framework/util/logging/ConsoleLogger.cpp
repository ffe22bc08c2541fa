/*
 * Turns a log call into one console call chosen by level, with the time and the category put
 * before the message.
 */
#include "framework/util/logging/ConsoleLogger.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"

#include <fmt/format.h>

namespace Corvana::Framework
{

using Engine::Console;

ConsoleLogger::ConsoleLogger(std::string_view categoryName) : _scopeString(fmt::format("[{}]", categoryName)) {}

void ConsoleLogger::Write(LogLevel level, std::string_view message, const std::exception_ptr& error)
{
    switch (level)
    {
    // These three share the info channel, and the line doesn't name its level, so the output can't
    // tell them apart.
    case LogLevel::Trace:
    case LogLevel::Debug:
    case LogLevel::Information: return Console::Info(FormatLine(message));
    case LogLevel::Warning:
    case LogLevel::Critical: return Console::Warning(FormatLine(message));
    case LogLevel::Error:
        return error ? Console::Exception(Engine::Describe(error)) : Console::Error(FormatLine(message));
    // IsEnabled refuses None, so only a direct call to Write gets here.
    case LogLevel::None: return;
    }
}

std::string ConsoleLogger::FormatLine(std::string_view message) const
{
    const auto time = Engine::ToText(Engine::Time::UtcNow(), "yyyy-MM-dd HH:mm:ss.fff");
    return fmt::format("[{} UTC] {} {}", time, _scopeString, message);
}

}
