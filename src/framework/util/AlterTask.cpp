/*
 * Forwards to the engine's thread pool and real-time delays.
 */
#include "framework/util/AlterTask.h"

namespace Corvana::Framework
{

void AlterTask::RunAndForget(std::function<void()> action, std::stop_token stop)
{
    Engine::ThreadPool::Post([action = std::move(action), stop = std::move(stop)] {
        // Checked once, when a worker picks the action up; a later stop does not interrupt it.
        if (!stop.stop_requested())
            action();
    });
}

Engine::Task<> AlterTask::Delay(Engine::Seconds span, std::stop_token stop)
{
    return Engine::DelayReal(span, std::move(stop));
}

Engine::Task<> AlterTask::Delay(int milliseconds, std::stop_token stop)
{
    // The chrono type selects the overload above instead of this one.
    return Delay(std::chrono::milliseconds(milliseconds), std::move(stop));
}

}
