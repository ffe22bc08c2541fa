/*
 * Hands out console loggers through a provider; the shared factory is built on the first call to
 * Default, which the language makes thread-safe.
 */
#include "framework/util/logging/ConsoleLoggerFactory.h"

#include "engine/core/Immortal.h"

namespace Corvana::Framework
{

ConsoleLoggerFactory& ConsoleLoggerFactory::Default()
{
    static Engine::Immortal<ConsoleLoggerFactory> instance;
    return *instance;
}

std::shared_ptr<ILogger> ConsoleLoggerFactory::CreateLogger(std::string_view categoryName)
{
    return _provider.CreateLogger(categoryName);
}

}
