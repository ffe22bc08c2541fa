#pragma once

#include <functional>

namespace Corvana::Framework
{

/// Hands actions to the main thread without waiting for them. It does so only if it was made on the main thread; one
/// made elsewhere runs them where they are given.
class MainThreadRunner
{
public:
    MainThreadRunner();
    virtual ~MainThreadRunner() = default;

    /// Queues `action` for the next frame, even on the main thread. Only from inside another action of this runner does
    /// it run at once.
    virtual void RunInMainThread(std::function<void()> action);

private:
    bool _targetsMainThread;
};

}
