/*
 * Prints a message to standard error, then hands it to the hooks on the writing thread: first the
 * threaded ones, then, if that is the main thread, the others. The print level sits in the logger
 * alone, so it has no effect on what the hooks hear.
 */
#include "engine/core/Console.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "engine/core/MainThread.h"

#include <execinfo.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <array>
#include <atomic>
#include <cstdlib>

namespace Engine
{

namespace
{

// Indexed by `LogChannel`, so the order here must follow the enum.
constexpr std::array LEVELS = {spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::critical};

struct State
{
    State() { logger.set_pattern("%^%L%$ %v"); }

    spdlog::logger logger{"console", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    Event<const LogMessage&> onMessage;
    Event<const LogMessage&> onMessageThreaded;
    // Atomic because one thread may change a mode while another is writing a message.
    std::array<std::atomic<StackTraceMode>, LEVELS.size()> modes = {StackTraceMode::None, StackTraceMode::None,
                                                                    StackTraceMode::None, StackTraceMode::ScriptOnly};
};

State& TheState()
{
    static Immortal<State> state;
    return *state;
}

std::size_t IndexOf(LogChannel channel)
{
    return static_cast<std::size_t>(channel);
}

// Walks the stack only when a mode asks for it: at most 16 frames for `ScriptOnly`, 64 for `Full`.
std::string CaptureStack(StackTraceMode mode)
{
    if (mode == StackTraceMode::None)
        return {};
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), mode == StackTraceMode::Full ? frames.size() : 16);
    // The names come in a single allocated block, so one `free` releases them all. The block is
    // null on failure, and the stack then stays empty.
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    std::string stack;
    for (int frame = 0; names && frame < count; ++frame)
        stack.append(names[frame]).push_back('\n');
    return stack;
}

void Notify(const Event<const LogMessage&>& hooks, const LogMessage& message)
{
    hooks.ForEachHandler([&](const auto& hook) { RunGuarded([&] { hook(message); }); });
}

}

void Console::Write(LogChannel channel, std::string_view text) noexcept
{
    State& state = TheState();
    state.logger.log(LEVELS[IndexOf(channel)], text);

    // A message written by a hook is printed but stops here; otherwise a hook that logs would call
    // itself without end. The same holds for the report of a hook's own exception, which
    // `RunGuarded` catches, so the flag is still cleared below.
    thread_local bool notifying = false;
    if (std::exchange(notifying, true))
        return;
    const LogMessage message{std::string(text), CaptureStack(GetStackTraceMode(channel)), channel};
    Notify(state.onMessageThreaded, message);
    if (MainThread::IsCurrent())
        Notify(state.onMessage, message);
    notifying = false;
}

Event<const LogMessage&>& Console::OnMessage()
{
    return TheState().onMessage;
}

Event<const LogMessage&>& Console::OnMessageThreaded()
{
    return TheState().onMessageThreaded;
}

StackTraceMode Console::GetStackTraceMode(LogChannel channel)
{
    return TheState().modes[IndexOf(channel)];
}

void Console::SetStackTraceMode(LogChannel channel, StackTraceMode mode)
{
    TheState().modes[IndexOf(channel)] = mode;
}

void Console::PrintFrom(LogChannel lowest)
{
    TheState().logger.set_level(LEVELS[IndexOf(lowest)]);
}

}
