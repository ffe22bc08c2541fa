#pragma once

#include "framework/util/logging/ConsoleLoggerProvider.h"
#include "framework/util/logging/ILoggerFactory.h"

namespace Corvana::Framework
{

/// Makes a new console logger on every call. It holds nothing to release, so the default one serves until the process
/// ends, on any thread.
class ConsoleLoggerFactory final : public ILoggerFactory
{
public:
    static ConsoleLoggerFactory& Default();

    std::shared_ptr<ILogger> CreateLogger(std::string_view categoryName) override;

private:
    ConsoleLoggerProvider _provider;
};

}
