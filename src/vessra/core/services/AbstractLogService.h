#pragma once

#include "framework/util/logging/ILoggerFactory.h"
#include "vessra/core/services/ILogService.h"

#include <mutex>

namespace Corvana::Vessra
{

/// A log service over a logger factory, which is asked for when the first logger is.
class AbstractLogService : public ILogService
{
public:
    using ILogService::GetLogger;
    std::shared_ptr<Framework::ILogger> GetLogger(std::string_view categoryName) override;

protected:
    /// The factory must outlive the service.
    virtual Framework::ILoggerFactory& CreateLoggerFactory() = 0;

private:
    std::once_flag _factoryCreated;
    Framework::ILoggerFactory* _factory = nullptr;
};

}
