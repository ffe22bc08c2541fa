#pragma once

#include "game/shell/routines/RoutineTask.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace App
{

/// Runs routines that must outlive the screen that started them, or be found again by name. Main thread only.
///
/// Nothing ends such a routine when its screen goes, so it must own or check (by `QPointer`) all that it uses.
class RoutineController
{
public:
    /// Starting under an id that is already running stops the older routine. An empty id is anonymous.
    static std::shared_ptr<RoutineTask> StartRoutine(Routine routine, const std::string& id = {},
                                                     std::function<void()> onComplete = {});
    /// Forgets the id without stopping its routine.
    static void Remove(const std::string& id);
    /// No callback runs.
    static void StopAllRoutines();
    /// Ends every routine and forgets every id and group without a word, as at the start of the process.
    static void Reset();

    /// The routines of a queue group run one after another.
    static void AddRoutineToQueue(Routine routine, const std::string& group);
    static void StopQueuedGroup(const std::string& group);
    static void StopQueuedGroups();

    /// Runs routines side by side and reports when all have ended. A group name serves once, until `StopWhenAllGroups`.
    static void WhenAll(std::vector<Routine> routines, const std::string& group,
                        std::function<void(const std::string& group)> onComplete);
    static void StopWhenAllGroup(const std::string& group);
    static void StopWhenAllGroups();
};

}
