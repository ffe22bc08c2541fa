#pragma once

#include "engine/core/Format.h"

#include <exception>
#include <initializer_list>
#include <string_view>

namespace Corvana::Framework
{

enum class LogLevel
{
    Trace,
    Debug,
    Information,
    Warning,
    Error,
    Critical,
    None,
};

/// Writes messages under one category. Any thread may use it.
///
/// A message is a template whose placeholders, whatever their names, take the arguments in order:
/// `LogTrace("Table ready - {tableName}", name)`. Without arguments it is written as it stands, braces and all.
class ILogger
{
public:
    virtual ~ILogger() = default;

    /// Writes a finished message. `error` may be null.
    virtual void Write(LogLevel level, std::string_view message, const std::exception_ptr& error) = 0;
    virtual bool IsEnabled(LogLevel level) const = 0;

    void Log(LogLevel level, const std::exception_ptr& error, std::string_view message,
             std::initializer_list<Engine::FormatArgument> arguments);

    /// The same as `LogTrace`.
    void Log(std::string_view message, const auto&... arguments) { LogTrace(message, arguments...); }

    void LogTrace(std::string_view message, const auto&... arguments)
    {
        Log(LogLevel::Trace, nullptr, message, {arguments...});
    }

    void LogDebug(std::string_view message, const auto&... arguments)
    {
        Log(LogLevel::Debug, nullptr, message, {arguments...});
    }

    void LogInformation(std::string_view message, const auto&... arguments)
    {
        Log(LogLevel::Information, nullptr, message, {arguments...});
    }

    void LogWarning(std::string_view message, const auto&... arguments)
    {
        Log(LogLevel::Warning, nullptr, message, {arguments...});
    }

    void LogError(std::string_view message, const auto&... arguments)
    {
        Log(LogLevel::Error, nullptr, message, {arguments...});
    }

    void LogError(const std::exception_ptr& error, std::string_view message, const auto&... arguments)
    {
        Log(LogLevel::Error, error, message, {arguments...});
    }

    void LogCritical(std::string_view message, const auto&... arguments)
    {
        Log(LogLevel::Critical, nullptr, message, {arguments...});
    }
};

}
