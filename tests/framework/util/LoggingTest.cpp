/*
 * Checks what the console loggers write: the line's layout, the channel for each level, the
 * filling of placeholders and the logger that leaves out stack traces. LogCapture collects the
 * output by channel, except in the last case, which listens to the console itself because it needs
 * each message's stack trace. The clock and the stack trace mode are global and are restored at
 * the end of the case that changes them.
 */
#include "framework/util/logging/ConsoleLoggerFactory.h"
#include "framework/util/logging/NoStackLogger.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace Corvana::Framework
{
namespace
{

using namespace std::chrono;
using Engine::Console;
using Engine::LogChannel;
using testing::ElementsAre;
using testing::EndsWith;

TEST(Logging, EachLevelReachesItsChannel)
{
    // No frame passes, so setting the date that it read puts the clock back as it was.
    const Engine::UtcTime before = Engine::Time::UtcNow();
    Engine::Time::SetUtcNow(sys_days(2024y / March / 5) + 14h + 7min + 9s + 42ms);
    const auto line = [](std::string text) { return "[2024-03-05 14:07:09.042 UTC] [Transport] " + text; };
    const auto error = std::make_exception_ptr(std::runtime_error("broken"));
    const Testing::LogCapture log;
    const auto logger = ConsoleLoggerFactory::Default().CreateLogger("Transport");

    // Below the error level the exception is left out and only the text is written.
    logger->Log(LogLevel::Trace, error, "trace", {});
    logger->LogDebug("debug");
    logger->LogInformation("information");
    logger->LogWarning("closed");
    // Critical goes to the warning channel, not to the error channel.
    logger->LogCritical("critical");
    logger->LogError("error");
    // With an exception given, the exception is logged in place of the text.
    logger->LogError(error, "not written");
    logger->Log(LogLevel::None, nullptr, "none", {});
    // A level outside the enumeration is dropped like None; neither appears in the lists below.
    logger->Log(static_cast<LogLevel>(42), nullptr, "unknown", {});

    EXPECT_THAT(log.Lines(LogChannel::Info), ElementsAre(line("trace"), line("debug"), line("information")));
    EXPECT_THAT(log.Warnings(), ElementsAre(line("closed"), line("critical")));
    EXPECT_THAT(log.Errors(), ElementsAre(line("error")));
    EXPECT_THAT(log.Exceptions(), ElementsAre("broken"));
    Engine::Time::SetUtcNow(before);
}

TEST(Logging, PlaceholdersTakeTheArgumentsInOrder)
{
    const Testing::LogCapture log;
    const auto logger = ConsoleLoggerFactory::Default().CreateLogger("");

    // Names do not matter, only the order: {b} takes the first argument. That argument's own "{x}"
    // is not expanded again, F1 turns 1.26 into 1.3, and doubled braces become single ones around
    // the flag.
    logger->Log("{b} {a} {time:F1} {{{flag}}}", "{x}", 7, 1.26, true);
    // A placeholder without an argument, or without its closing brace, stays as written.
    logger->Log("{one} {two} {open", 1);

    EXPECT_THAT(log.Lines(), ElementsAre(EndsWith("[] {x} 7 1.3 {True}"), EndsWith("[] 1 {two} {open")));
}

TEST(Logging, ANoStackLoggerKeepsBracesAndTheStackTraceMode)
{
    const Engine::StackTraceMode before = Console::GetStackTraceMode(LogChannel::Info);
    Console::SetStackTraceMode(LogChannel::Info, Engine::StackTraceMode::Full);
    std::vector<Engine::LogMessage> heard;
    // Declared after the list that the listener fills, so the subscription ends before the list is
    // destroyed.
    const Engine::Scope scope;
    Console::OnMessage().Add(scope, [&](const Engine::LogMessage& message) { heard.push_back(message); });

    // Read as a template, the closing "}}" would shrink to a single brace.
    NoStackLoggerFactory::CreateLogger("Ads")->Log(R"({"a":{"b":1}})");

    EXPECT_THAT(heard.at(0).text, EndsWith(R"([Ads] {"a":{"b":1}})"));
    EXPECT_EQ(heard.at(0).stackTrace, "");
    // The logger may switch the mode for its own message, but has to leave Full behind.
    EXPECT_EQ(Console::GetStackTraceMode(LogChannel::Info), Engine::StackTraceMode::Full);
    Console::SetStackTraceMode(LogChannel::Info, before);
}

}
}
