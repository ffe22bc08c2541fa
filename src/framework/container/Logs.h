#pragma once

#include <string>

/// How the container reports: a mistake in the set-up is an error, the rest is information.
namespace Corvana::Framework::Logs
{

[[noreturn]] void InvalidOperation(const std::string& message);
void Log(const std::string& message);

}
