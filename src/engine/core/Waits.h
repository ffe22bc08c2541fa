#pragma once

#include "engine/core/Task.h"
#include "engine/core/Time.h"

#include <functional>
#include <stop_token>
#include <vector>

// What a task can wait for. A wait that is given a stop token throws `OperationCanceledException` once a stop is
// requested; most code needs none, because clearing a scope ends its tasks.

namespace Engine
{

struct [[nodiscard]] NextFrame
{
    bool await_ready() const { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> task) const
    {
        Sleep(task.promise());
    }
    void await_resume() const {}

private:
    static void Sleep(TaskState& task);
};

/// Always waits at least one frame.
Task<> Delay(Seconds span, Clock clock = Clock::Game, std::stop_token stop = {});

inline Task<> DelayReal(Seconds span, std::stop_token stop = {})
{
    return Delay(span, Clock::Real, std::move(stop));
}

Task<> DelayFrames(int frames);

/// Tests `condition` now and then once a frame. It does not wait at all if the condition already holds.
Task<> WaitUntil(std::function<bool()> condition, std::stop_token stop = {});
Task<> WaitWhile(std::function<bool()> condition, std::stop_token stop = {});

/// Like `WaitUntil`, but gives false when `timeout` has passed first.
Task<bool> WaitUntil(std::function<bool()> condition, Seconds timeout, Clock clock);

/// Ends when all of `tasks` have, and then throws the first one's error, if any failed.
Task<> WhenAll(std::vector<Task<>> tasks);

}
