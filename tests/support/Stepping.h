#pragma once

#include "engine/core/FrameLoop.h"
#include "engine/core/Task.h"

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace Testing
{

/// How long a worker or a loopback socket may take on a busy machine before a test gives up.
inline constexpr std::chrono::seconds WATCHDOG{60};

/// Steps frames until `condition` holds, giving workers and sockets real time in between. False if the watchdog ran
/// out. With a `frame` of zero the clocks stand still, so that no time-out of the code under test can strike.
inline bool StepUntil(const std::function<bool()>& condition, Engine::Seconds frame = Engine::FrameLoop::FRAME)
{
    const auto deadline = std::chrono::steady_clock::now() + WATCHDOG;
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Engine::FrameLoop::Step(frame);
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
}

/// Steps frames until `task` is done, and gives its result or throws its error.
template <typename T>
T Await(Engine::Task<T> task, Engine::Seconds frame = Engine::FrameLoop::FRAME)
{
    if (!StepUntil([&] { return task.IsDone(); }, frame))
        throw std::runtime_error("The task did not end");
    return task.Result();
}

}
