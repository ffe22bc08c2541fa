#pragma once

#include <functional>

namespace Engine
{

/// The way from a worker to the thread that runs the frames, which is the one that started the process.
class MainThread
{
public:
    static bool IsCurrent();

    /// Queues `action` for the start of the next frame, also when called on the main thread. Actions run in order.
    static void Post(std::function<void()> action);

    /// Runs `action` at once on the main thread, and posts it from any other.
    static void Run(std::function<void()> action);

    /// Like `Run`, but a worker blocks until the action has run. False if the queue was closed first.
    static bool RunAndWait(std::function<void()> action);

    /// Runs what has been posted so far. Every frame begins with this.
    static void RunPosted();

    /// Drops what is queued and all that is posted later, which releases every worker in `RunAndWait`.
    static void Close();

    /// Takes posted actions again after `Close`.
    static void Reopen();
};

}
