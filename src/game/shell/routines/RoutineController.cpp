/*
 * Runs coroutines in one process-wide scope and keeps the maps by which a name or group finds them
 * again. Direct starts, queued routines and packed routines are all driven by `RunToEnd`. Stopping
 * a task marks it finished, and the coroutine that waits on it then goes on: a queue runner to its
 * next routine, a group's waiter to its check of the others. The manager is built on first use and
 * dropped by `Reset`.
 */
#include "game/shell/routines/RoutineController.h"

#include "engine/core/Console.h"
#include "engine/core/Immortal.h"
#include "engine/core/Scope.h"
#include "engine/core/Waits.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>

namespace App
{

using Engine::Console;
using Engine::Task;

namespace
{

using TaskPtr = std::shared_ptr<RoutineTask>;
using Queue = std::deque<Routine>;

/// The host of all routines. It lasts, whatever scenes come and go, until the run ends (`Reset`).
struct RoutineManager
{
    std::map<std::string, TaskPtr> routines;
    std::map<std::string, std::shared_ptr<Queue>> queuedRoutines;
    std::map<std::string, std::vector<TaskPtr>> packedRoutines;
    // Declared last and so destroyed first: the coroutines go while the maps above still exist.
    Engine::Scope scope;
};

std::optional<RoutineManager>& TheManager()
{
    static Engine::Immortal<std::optional<RoutineManager>> manager;
    return *manager;
}

RoutineManager& Manager()
{
    std::optional<RoutineManager>& manager = TheManager();
    if (!manager)
        manager.emplace();
    return *manager;
}

TaskPtr MakeTask(Routine routine, const std::string& id = {})
{
    return std::make_shared<RoutineTask>(std::move(routine), id, RoutineController::Remove);
}

// The coroutine holds its own `TaskPtr`, which keeps the task alive until `Start` is through, even
// if the maps have let go of it.
Task<> RunToEnd(TaskPtr task, std::function<void()> onComplete = {})
{
    co_await task->Start(std::move(onComplete));
}

void StopEntry(const std::string& id)
{
    // The copied pointer keeps the task alive through `Stop`, whose callback `Remove` may erase
    // the map entry.
    if (const auto found = Manager().routines.find(id); found != Manager().routines.end())
        TaskPtr(found->second)->Stop();
}

// Key and queue are taken by value because the coroutine outlives the call. Sharing the queue also
// lets it survive its removal from the map by `StopQueuedGroups`.
Task<> ProcessQueuedRoutines(std::string key, std::shared_ptr<Queue> queue)
{
    while (!queue->empty())
    {
        const TaskPtr task = Manager().routines[key] = MakeTask(std::move(queue->front()));
        // Popped before the routine runs: `StopQueuedGroup` may empty the queue meanwhile, and a
        // later pop would hit an empty deque.
        queue->pop_front();
        // In a scope of its own, so that a routine's error is reported and the queue goes on.
        Engine::Scope current;
        current.Run(RunToEnd(task));
        co_await Engine::WaitWhile([&] { return current.HasTasks(); });
    }
    // Compared by queue and not by key: after `StopQueuedGroups` the same group may have a new
    // queue with a runner of its own, which must stay.
    std::erase_if(Manager().queuedRoutines, [&](const auto& entry) { return entry.second == queue; });
}

Task<> ProcessPackedRoutines(std::vector<TaskPtr> tasks, std::string group,
                             std::function<void(const std::string&)> onComplete)
{
    for (const TaskPtr& task : tasks)
        Manager().scope.Run(RunToEnd(task));
    co_await Engine::WaitUntil([&] {
        return std::ranges::all_of(tasks, [](const TaskPtr& task) { return task->State() == RoutineState::Finished; });
    });
    if (onComplete)
        onComplete(group);
}

}

TaskPtr RoutineController::StartRoutine(Routine routine, const std::string& id, std::function<void()> onComplete)
{
    if (!routine)
    {
        Console::Error("Routine is null");
        return nullptr;
    }
    TaskPtr task = MakeTask(std::move(routine), id);
    if (!id.empty())
    {
        // Done before the new entry is made, because stopping the old task calls `Remove(id)`,
        // which would otherwise take the new entry out.
        StopEntry(id);
        Manager().routines[id] = task;
    }
    Manager().scope.Run(RunToEnd(task, std::move(onComplete)));
    return task;
}

void RoutineController::Remove(const std::string& id)
{
    if (!id.empty())
        Manager().routines.erase(id);
}

void RoutineController::StopAllRoutines()
{
    StopQueuedGroups();
    StopWhenAllGroups();
    Manager().routines.clear();
    Manager().scope.Clear();
    Console::Error("All routines are stopped");
}

void RoutineController::Reset()
{
    TheManager().reset();
}

void RoutineController::AddRoutineToQueue(Routine routine, const std::string& group)
{
    if (group.empty())
        return;
    const auto [entry, isNew] = Manager().queuedRoutines.try_emplace(group, std::make_shared<Queue>());
    entry->second->push_back(std::move(routine));
    if (isNew)
        Manager().scope.Run(ProcessQueuedRoutines(group, entry->second));
}

void RoutineController::StopQueuedGroup(const std::string& group)
{
    const auto found = Manager().queuedRoutines.find(group);
    if (found == Manager().queuedRoutines.end())
        return;
    // Emptied before the running routine is stopped, so that the runner finds nothing to go on
    // with.
    found->second->clear();
    StopEntry(group);
    Console::Error("Queued routines are stopped");
}

void RoutineController::StopQueuedGroups()
{
    for (const auto& [group, queue] : std::exchange(Manager().queuedRoutines, {}))
    {
        queue->clear();
        StopEntry(group);
    }
    Console::Error("All queued routines are stopped");
}

void RoutineController::WhenAll(std::vector<Routine> routines, const std::string& group,
                                std::function<void(const std::string&)> onComplete)
{
    const auto [entry, isNew] = Manager().packedRoutines.try_emplace(group);
    if (!isNew)
        return;
    // Each routine's own task is kept and waited for. Entered by a name, routines that shared one would replace each
    // other, and the group would report while the earlier ones still ran.
    for (Routine& routine : routines)
        entry->second.push_back(MakeTask(std::move(routine)));
    Manager().routines[group] = StartRoutine(
        [tasks = entry->second, group, onComplete] { return ProcessPackedRoutines(tasks, group, onComplete); });
}

void RoutineController::StopWhenAllGroup(const std::string& group)
{
    const auto found = Manager().packedRoutines.find(group);
    if (found == Manager().packedRoutines.end())
        return;
    // The waiter goes first, so that stopped tasks are not taken for a completed group and
    // `onComplete` stays uncalled.
    StopEntry(group);
    for (const TaskPtr& task : std::exchange(found->second, {}))
        task->Stop();
    Console::Error("Packed routines are stopped");
}

void RoutineController::StopWhenAllGroups()
{
    // `StopWhenAllGroup` empties an entry's list but erases no entry, so the loop's iterators stay
    // valid.
    for (const auto& [group, tasks] : Manager().packedRoutines)
        StopWhenAllGroup(group);
    Manager().packedRoutines.clear();
    Console::Error("All packed routines are stopped");
}

}
