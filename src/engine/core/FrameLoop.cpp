/*
 * Drives a frame by running posted actions, phase handlers and sleeping tasks in a fixed order on
 * the calling thread. Each handler is guarded on its own, so one that throws does not stop the
 * others.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "engine/core/MainThread.h"
#include "engine/core/ThreadPool.h"

#include <array>
#include <cmath>
#include <vector>

namespace Engine
{

namespace
{

std::vector<Waker>& Sleepers()
{
    static std::vector<Waker> sleepers;
    return sleepers;
}

void RunPhase(Phase phase)
{
    FrameLoop::On(phase).ForEachHandler([](const auto& handler) { RunGuarded(handler); });
}

}

Event<>& FrameLoop::On(Phase phase)
{
    using Phases = std::array<Event<>, static_cast<std::size_t>(Phase::Save) + 1>;
    // Sized from `Save`, which must therefore remain the last phase.
    static Immortal<Phases> phases;
    return (*phases)[static_cast<std::size_t>(phase)];
}

void FrameLoop::Step(Seconds length)
{
    Time::BeginFrame(length);
    // Taken out before anything runs, so a task that waits again during this frame lands in the
    // fresh list and wakes in the next one.
    const std::vector<Waker> due = std::exchange(Sleepers(), {});

    MainThread::RunPosted();
    RunPhase(Phase::Update);
    for (const Waker& task : due)
        task.Wake();
    for (const Phase phase : {Phase::Animation, Phase::LateUpdate, Phase::Destroy, Phase::Appended, Phase::Save})
        RunPhase(phase);
}

void FrameLoop::Advance(Seconds span)
{
    // Rounded to the nearest whole frame: 0.04 seconds is 2.4 frames and runs 2.
    for (auto frames = std::llround(span / FRAME); frames > 0; --frames)
        Step();
}

void FrameLoop::ShutDown()
{
    MainThread::Close();
    Scope::Global().Clear();
    ThreadPool::ShutDown();
    // No worker is left to wait on the queue, and a game made again in this process posts to it.
    MainThread::Reopen();
}

void FrameLoop::WakeNextFrame(Waker task)
{
    Sleepers().push_back(std::move(task));
}

}
