/*
 * Drives one coroutine through its states, with `Start` as the watcher that waits for its end.
 * `Stop`, `Pause` and `Resume` change the state at once and act on `mRunning`; `Start` notices a
 * stop at its next check and returns without calling `onComplete`. `Finished` is final, so a task
 * runs at most once.
 */
#include "game/shell/routines/RoutineTask.h"

#include "engine/core/Console.h"
#include "engine/core/Waits.h"

#include <array>

namespace App
{

namespace
{

// Indexed by `RoutineState`, so the order must match the enum.
constexpr std::array STATE_NAMES = {"Ready", "Running", "Paused", "Finished"};

/// Cancels a task when the coroutine that watches it ends, however that happens.
struct CancelOnExit
{
    Engine::Task<>& task;
    ~CancelOnExit() { task = {}; }
};

}

RoutineTask::RoutineTask(Routine routine, std::string id, Callback callback)
    : _routine(std::move(routine)), _id(std::move(id)), _callback(std::move(callback))
{
}

Engine::Task<> RoutineTask::Start(std::function<void()> onComplete)
{
    if (mState != RoutineState::Ready)
    {
        Engine::Console::Error(std::string("Unable to start routine in state: ") +
                               STATE_NAMES[static_cast<int>(mState)]);
        co_return;
    }
    mState = RoutineState::Running;
    const CancelOnExit cancel{mRunning};
    mRunning = _routine();
    // The routine may pause its own task before its first wait, when `mRunning` is still empty, so
    // the hold is set again here.
    mRunning.SetHeld(mState == RoutineState::Paused);

    co_await Engine::WaitUntil([this] { return mState == RoutineState::Finished || mRunning.IsDone(); });
    if (mState == RoutineState::Finished)
        co_return;
    mRunning.Result();
    // Frees the id through `_callback` before `onComplete`, which can therefore start a routine
    // under the same id.
    Stop();
    if (onComplete)
        onComplete();
}

void RoutineTask::Stop()
{
    if (mState == RoutineState::Finished)
        return;
    mState = RoutineState::Finished;
    mRunning = {};
    _callback(_id);
}

void RoutineTask::Pause()
{
    if (mState != RoutineState::Running)
        return;
    mState = RoutineState::Paused;
    mRunning.SetHeld(true);
}

void RoutineTask::Resume()
{
    if (mState != RoutineState::Paused)
        return;
    mState = RoutineState::Running;
    mRunning.SetHeld(false);
}

}
