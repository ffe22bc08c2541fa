/*
 * Builds a new console logger on every call and caches none, so callers share no instance.
 */
#pragma once

#include "framework/util/logging/ConsoleLogger.h"

#include <memory>

namespace Corvana::Framework
{

class ConsoleLoggerProvider
{
public:
    std::shared_ptr<ILogger> CreateLogger(std::string_view categoryName) const
    {
        return std::make_shared<ConsoleLogger>(categoryName);
    }
};

}
