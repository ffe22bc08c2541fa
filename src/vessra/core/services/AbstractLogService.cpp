/*
 * Asks the subclass for its factory once, even when several threads race for the first logger.
 */
#include "vessra/core/services/AbstractLogService.h"

namespace Corvana::Vessra
{

std::shared_ptr<Framework::ILogger> AbstractLogService::GetLogger(std::string_view categoryName)
{
    std::call_once(_factoryCreated, [this] { _factory = &CreateLoggerFactory(); });
    return _factory->CreateLogger(categoryName);
}

}
