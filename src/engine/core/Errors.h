#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine
{

/// The call is wrong for the state that the object is in.
struct InvalidOperationException : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

struct ArgumentException : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// Text or bytes do not have the expected shape.
struct FormatException : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// A wait was given up on request. Nobody treats this as a failure: `ReportError` drops it.
struct OperationCanceledException : std::runtime_error
{
    using std::runtime_error::runtime_error;
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

/// The message of any exception.
std::string Describe(const std::exception_ptr& error);

/// Writes an error that nobody handled to the console's exception channel.
void ReportError(const std::exception_ptr& error) noexcept;

/// Runs `action` and reports what it throws. False if it threw.
template <typename Action>
bool RunGuarded(Action&& action) noexcept
{
    try
    {
        std::forward<Action>(action)();
        return true;
    }
    catch (...)
    {
        ReportError(std::current_exception());
        return false;
    }
}

}
