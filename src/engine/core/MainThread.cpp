/*
 * Carries actions from other threads to the main thread through one queue under a mutex. The main
 * thread takes the whole batch at once and runs it unlocked, so an action may post again, into the
 * next batch. `RunAndWait` ties its answer to the destruction of the queued action, which covers
 * both running and dropping.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "engine/core/WorkerPause.h"

#include <unistd.h>

#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace Engine
{

namespace
{

using Actions = std::vector<std::function<void()>>;

struct Queue
{
    std::mutex mutex;
    Actions actions;
    bool closed = false;
};

Queue& TheQueue()
{
    static Immortal<Queue> queue;
    return *queue;
}

Actions TakeActions(bool close)
{
    Queue& queue = TheQueue();
    const std::scoped_lock lock(queue.mutex);
    queue.closed |= close;
    return std::exchange(queue.actions, {});
}

}

bool MainThread::IsCurrent()
{
    thread_local const bool isMain = gettid() == getpid();
    return isMain;
}

void MainThread::Post(std::function<void()> action)
{
    Queue& queue = TheQueue();
    const std::scoped_lock lock(queue.mutex);
    if (!queue.closed)
        queue.actions.push_back(std::move(action));
}

void MainThread::Run(std::function<void()> action)
{
    if (IsCurrent())
        action();
    else
        Post(std::move(action));
}

bool MainThread::RunAndWait(std::function<void()> action)
{
    if (IsCurrent())
    {
        action();
        return true;
    }

    // Answers when the queue lets go of the action, whether it ran or was dropped.
    struct Receipt
    {
        std::promise<bool> answer;
        bool ran = false;
        std::optional<WorkerPause> pause;

        ~Receipt()
        {
            // The pause ends first, or a worker already going on would still count as paused and
            // its pool could look idle.
            pause.reset();
            answer.set_value(ran);
        }
    };
    auto receipt = std::make_shared<Receipt>();
    std::future<bool> answer = receipt->answer.get_future();
    Post([receipt, &action] {
        receipt->ran = true;
        action();
    });
    // Only now, so that an idle pool means that the action is in the queue.
    receipt->pause.emplace();
    // A reference kept here would hold the answer back forever.
    receipt.reset();
    return answer.get();
}

void MainThread::RunPosted()
{
    // Each action is moved out and released right after its run, so a waiting worker need not sit
    // out the batch.
    for (auto& action : TakeActions(false))
        RunGuarded(std::exchange(action, nullptr));
}

void MainThread::Close()
{
    // The batch dies here, unlocked, and its receipts answer false.
    TakeActions(true);
}

void MainThread::Reopen()
{
    Queue& queue = TheQueue();
    const std::scoped_lock lock(queue.mutex);
    queue.closed = false;
}

}
