#pragma once

#include "engine/core/Console.h"

#include <string_view>

namespace Corvana::Vessra
{

/// The log reporter's own way to the console. Its lines carry a short stack trace.
class DebugLogger
{
public:
    static void Log(Engine::LogChannel logType, std::string_view text);
    static void Log(std::string_view text) { Log(Engine::LogChannel::Info, text); }
    static void LogWarning(std::string_view text) { Log(Engine::LogChannel::Warning, text); }
    static void LogError(std::string_view text) { Log(Engine::LogChannel::Error, text); }
};

}
