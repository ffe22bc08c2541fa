#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>

namespace Engine
{

enum class LogChannel
{
    Info,
    Warning,
    Error,
    Exception, ///< Errors that nobody handled. A test fails on any of these.
};

enum class StackTraceMode
{
    None,
    ScriptOnly,
    Full,
};

struct LogMessage
{
    std::string text;
    std::string stackTrace;
    LogChannel channel;
};

/// The process's log, written to standard error. Any thread may write to it.
class Console
{
public:
    static void Write(LogChannel channel, std::string_view text) noexcept;
    static void Info(std::string_view text) noexcept { Write(LogChannel::Info, text); }
    static void Warning(std::string_view text) noexcept { Write(LogChannel::Warning, text); }
    static void Error(std::string_view text) noexcept { Write(LogChannel::Error, text); }
    static void Exception(std::string_view text) noexcept { Write(LogChannel::Exception, text); }

    /// Hears what is written on the main thread. What a hook itself writes reaches no hook.
    static Event<const LogMessage&>& OnMessage();
    /// Hears every message, on the thread that wrote it.
    static Event<const LogMessage&>& OnMessageThreaded();

    /// Whether a channel's messages carry the writer's call stack to the hooks. At first only exceptions do.
    static StackTraceMode GetStackTraceMode(LogChannel channel);
    static void SetStackTraceMode(LogChannel channel, StackTraceMode mode);

    /// Keeps the channels below `lowest` off standard error. The hooks still hear them.
    static void PrintFrom(LogChannel lowest);
};

}
