/*
 * Writes a line with the channel's stack trace mode switched to script-only, then puts the earlier
 * mode back.
 */
#include "vessra/services/logs/DebugLogger.h"

namespace Corvana::Vessra
{

using Engine::Console;

void DebugLogger::Log(Engine::LogChannel logType, std::string_view text)
{
    const Engine::StackTraceMode before = Console::GetStackTraceMode(logType);
    Console::SetStackTraceMode(logType, Engine::StackTraceMode::ScriptOnly);
    Console::Write(logType, text);
    Console::SetStackTraceMode(logType, before);
}

}
