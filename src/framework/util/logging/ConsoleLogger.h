#pragma once

#include "framework/util/logging/ILogger.h"

#include <string>

namespace Corvana::Framework
{

/// Writes "[time UTC] [category] message" to the console channel of the message's level. An error that comes with an
/// exception is written as that exception alone, on the exception channel.
class ConsoleLogger final : public ILogger
{
public:
    explicit ConsoleLogger(std::string_view categoryName);

    void Write(LogLevel level, std::string_view message, const std::exception_ptr& error) override;
    bool IsEnabled(LogLevel level) const override { return level != LogLevel::None; }

private:
    std::string FormatLine(std::string_view message) const;

    std::string _scopeString;
};

}
