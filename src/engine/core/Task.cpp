/*
 * Runs and destroys chains of awaiting coroutines. `Resume` starts at the leaf and climbs to each
 * parent whose child has finished, in a loop so that long chains do not deepen the stack, until
 * one suspends or the root ends. A running coroutine cannot be destroyed, so `Abandon` only marks
 * it and `Resume` destroys the chain when control returns.
 */
#include "engine/core/Task.h"

#include "engine/core/Errors.h"
#include "engine/core/FrameLoop.h"

namespace Engine
{

TaskState& TaskState::Root()
{
    return _parent ? _parent->Root() : *this;
}

void TaskState::Resume()
{
    for (TaskState* current = this;;)
    {
        current->_running = true;
        current->_handle.resume();
        current->_running = false;

        TaskState* root = &current->Root();
        if (root->_abandoned)
        {
            if (current->_error)
                ReportError(current->_error);
            root->Abandon();
            return;
        }
        if (!current->_handle.done())
            return;
        if (current == root)
        {
            // The callback usually destroys this state, and itself with it.
            if (const auto onDone = std::exchange(current->_onDone, nullptr))
                onDone();
            return;
        }
        // With `_child` still set, `Abandon` would take the finished child for the leaf and miss
        // that the parent is running.
        current = std::exchange(current->_parent, nullptr);
        current->_child = nullptr;
    }
}

void TaskState::Abandon() noexcept
{
    const TaskState* leaf = this;
    while (leaf->_child)
        leaf = leaf->_child;
    if (leaf->_running)
    {
        _abandoned = true;
        return;
    }
    // The frame's locals are destroyed before its promise, and their destructors must not be able to wake it.
    for (TaskState* link = this; link; link = link->_child)
        link->_self.reset();
    if (_parent)
        _parent->_child = nullptr;
    _handle.destroy();
}

Waker::Waker(TaskState& task)
{
    if (!task._self)
        task._self = std::make_shared<TaskState*>(&task);
    _task = task._self;
}

void Waker::Wake() const
{
    TaskState* task = nullptr;
    if (const auto self = _task.lock())
        task = *self;
    // The hold is read at the root, so holding the outer task stops whichever leaf waits.
    if (task && task->Root()._held)
        FrameLoop::WakeNextFrame(*this);
    else if (task)
        task->Resume();
}

}
