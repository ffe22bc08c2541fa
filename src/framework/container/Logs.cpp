#include "framework/container/Logs.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"

namespace Corvana::Framework::Logs
{

void InvalidOperation(const std::string& message)
{
    throw Engine::InvalidOperationException(message);
}

void Log(const std::string& message)
{
    Engine::Console::Info(message);
}

}
