#include "framework/util/logging/NoStackLogger.h"

#include "engine/core/Console.h"
#include "framework/util/logging/ConsoleLoggerFactory.h"

namespace Corvana::Framework
{

using Engine::Console;
using Engine::LogChannel;
using Engine::StackTraceMode;

NoStackLogger::NoStackLogger(std::string_view serviceName)
    : _logger(ConsoleLoggerFactory::Default().CreateLogger(serviceName))
{
}

void NoStackLogger::Log(std::string_view text)
{
    // A mode that is off already is left alone: another thread may be about to switch it back on.
    const auto mode = Console::GetStackTraceMode(LogChannel::Info);
    if (mode == StackTraceMode::None)
        return _logger->Log(text);

    Console::SetStackTraceMode(LogChannel::Info, StackTraceMode::None);
    _logger->Log(text);
    Console::SetStackTraceMode(LogChannel::Info, mode);
}

std::unique_ptr<ISimpleLogger> NoStackLoggerFactory::CreateLogger(std::string_view serviceName)
{
    return std::make_unique<NoStackLogger>(serviceName);
}

}
