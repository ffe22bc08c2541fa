#pragma once

#include "engine/core/ThreadPool.h"
#include "engine/core/Waits.h"

#include <functional>
#include <stop_token>

namespace Corvana::Framework
{

/// Work on the thread pool, and delays in real time.
class AlterTask
{
public:
    /// Runs `function` on a worker; the task ends on the main thread with its result or error.
    template <typename Function>
    static auto Run(Function function)
    {
        return Engine::ThreadPool::Run(std::move(function));
    }

    /// Runs `action` on a worker, unless `stop` comes before it has begun. Its error goes to the console's exception
    /// channel. May be called on any thread.
    static void RunAndForget(std::function<void()> action, std::stop_token stop = {});

    static Engine::Task<> Delay(Engine::Seconds span, std::stop_token stop = {});
    static Engine::Task<> Delay(int milliseconds, std::stop_token stop = {});
    static Engine::NextFrame Yield() { return {}; }
};

}
