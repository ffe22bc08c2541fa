/*
 * Hands out loggers by category name, or by type through a template that ends in the same virtual
 * call.
 */
#pragma once

#include "framework/util/logging/ILogger.h"
#include "vessra/core/services/LogUtil.h"

#include <memory>
#include <string_view>

namespace Corvana::Vessra
{

class ILogService
{
public:
    virtual ~ILogService() = default;

    // An override hides the template below unless the subclass repeats it with a using
    // declaration.
    virtual std::shared_ptr<Framework::ILogger> GetLogger(std::string_view categoryName) = 0;

    /// The category is the full name of `T`.
    template <typename T>
    std::shared_ptr<Framework::ILogger> GetLogger()
    {
        return GetLogger(LogUtil::FullTypeName(typeid(T)));
    }
};

}
