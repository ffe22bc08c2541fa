#pragma once

#include "framework/container/Service.h"

#include <memory>

namespace Corvana::Vessra
{

/// Disposes, when the application quits, whatever it was given and is still alive.
class ApplicationTerminator
{
public:
    /// Any thread may add a target. It is not kept alive.
    static void AddTarget(std::weak_ptr<Framework::IDisposable> target);
};

}
