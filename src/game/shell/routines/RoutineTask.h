#pragma once

#include "engine/core/Task.h"

#include <functional>
#include <string>

namespace App
{

enum class RoutineState
{
    Ready,
    Running,
    Paused,
    Finished,
};

/// Starts a coroutine, which a `Task` itself would already have done: `[this] { return LoadImages(); }`.
using Routine = std::function<Engine::Task<>()>;

/// One routine of the `RoutineController`, which can be stopped, paused and resumed.
class RoutineTask
{
public:
    using Callback = std::function<void(const std::string& id)>;

    /// `callback` is called with `id` when the routine ends or is stopped.
    RoutineTask(Routine routine, std::string id, Callback callback);

    RoutineState State() const { return mState; }

    /// Runs the routine, and then `onComplete` unless it was stopped. The task must outlive the result.
    Engine::Task<> Start(std::function<void()> onComplete);

    void Stop();
    void Pause();
    void Resume();

private:
    RoutineState mState = RoutineState::Ready;
    Routine _routine;
    std::string _id;
    Callback _callback;
    Engine::Task<> mRunning;
};

}
