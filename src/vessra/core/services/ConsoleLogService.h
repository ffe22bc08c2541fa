/*
 * Plugs the process-wide default console factory into AbstractLogService, which keeps only a
 * pointer to it.
 */
#pragma once

#include "framework/util/logging/ConsoleLoggerFactory.h"
#include "vessra/core/services/AbstractLogService.h"

namespace Corvana::Vessra
{

class ConsoleLogService final : public AbstractLogService
{
protected:
    Framework::ILoggerFactory& CreateLoggerFactory() override { return Framework::ConsoleLoggerFactory::Default(); }
};

}
