#pragma once

#include <functional>

namespace Corvana::Vessra
{

class IMainThreadRunner
{
public:
    virtual ~IMainThreadRunner() = default;

    /// Runs `action` on the main thread and returns when it has run, so a worker must hold no lock that the main thread
    /// takes. What the action throws goes nowhere: an action whose errors matter catches them itself.
    virtual void RunInMainThread(std::function<void()> action) = 0;
};

}
