/*
 * Keeps detached tasks in a list until they finish or are cancelled. A finished task takes itself
 * out through `_onDone`, and its exception is reported. Clearing or destroying the scope ends the
 * token first, so destructors run by the cancellation already find old lifetimes dead.
 */
#include "engine/core/Scope.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "engine/core/Waits.h"

namespace Engine
{

namespace
{

void ReportOutcome(Task<>& task)
{
    RunGuarded([&] { task.Result(); });
}

Task<> CallAfter(Seconds delay, Clock clock, std::function<void()> action)
{
    co_await Delay(delay, clock);
    action();
}

}

Scope::Scope() : _token(std::make_shared<char>()) {}

Scope::~Scope()
{
    _token.reset();
    CancelTasks();
}

Scope& Scope::Global()
{
    static Immortal<Scope> scope;
    return *scope;
}

void Scope::Run(Task<> task)
{
    if (!task._promise)
        return;
    // `_onDone` is called only from a later resume, so a task that is already done would stay
    // listed.
    if (task.IsDone())
        return ReportOutcome(task);

    const auto place = _tasks.insert(_tasks.end(), std::move(task));
    place->_promise->_onDone = [this, place] {
        Task<> finished = std::move(*place);
        _tasks.erase(place);
        ReportOutcome(finished);
    };
}

void Scope::After(Seconds delay, std::function<void()> action, Clock clock)
{
    Run(CallAfter(delay, clock, std::move(action)));
}

void Scope::Clear()
{
    _token = std::make_shared<char>();
    CancelTasks();
}

void Scope::CancelTasks()
{
    // Destroying a frame runs destructors, which may use this scope again.
    std::list<Task<>> cancelled;
    cancelled.swap(_tasks);
    for (const Task<>& task : cancelled)
        task._promise->_onDone = nullptr;
}

}
