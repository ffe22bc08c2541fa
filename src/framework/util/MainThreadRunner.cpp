#include "framework/util/MainThreadRunner.h"

#include "engine/core/Errors.h"
#include "engine/core/MainThread.h"

#include <utility>

namespace Corvana::Framework
{

namespace
{

// The runner whose action is running. It is only compared, since an action may outlive its runner.
thread_local const void* activeRunner = nullptr;

}

MainThreadRunner::MainThreadRunner() : _targetsMainThread(Engine::MainThread::IsCurrent()) {}

void MainThreadRunner::RunInMainThread(std::function<void()> action)
{
    if (!_targetsMainThread || activeRunner == this)
        return action();

    Engine::MainThread::Post([runner = static_cast<const void*>(this), action = std::move(action)] {
        const void* outer = std::exchange(activeRunner, runner);
        Engine::RunGuarded(action);
        activeRunner = outer;
    });
}

}
