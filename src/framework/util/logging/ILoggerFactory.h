/*
 * The interface through which code gets a shared logger for a category without naming the logger's
 * concrete type.
 */
#pragma once

#include "framework/util/logging/ILogger.h"

#include <memory>
#include <string_view>

namespace Corvana::Framework
{

class ILoggerFactory
{
public:
    virtual ~ILoggerFactory() = default;

    virtual std::shared_ptr<ILogger> CreateLogger(std::string_view categoryName) = 0;
};

}
