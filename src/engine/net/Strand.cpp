/*
 * Serialises jobs by letting at most one pool task at a time drain a shared queue. The `running`
 * flag, guarded by the mutex, tells whether such a task exists.
 */
#include "engine/net/Strand.h"

#include "engine/core/Errors.h"
#include "engine/core/ThreadPool.h"

#include <deque>
#include <mutex>
#include <utility>

namespace Engine
{

struct Strand::Queue
{
    std::mutex mutex;
    std::deque<std::function<void()>> jobs;
    bool running = false;

    std::function<void()> Next()
    {
        const std::scoped_lock lock(mutex);
        // Cleared under the same lock that finds the queue empty, so a job posted meanwhile is
        // either seen here or starts a new task.
        running = !jobs.empty();
        if (!running)
            return nullptr;
        auto job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }
};

Strand::Strand() : _queue(std::make_shared<Queue>()) {}

void Strand::Post(std::function<void()> job) const
{
    {
        const std::scoped_lock lock(_queue->mutex);
        _queue->jobs.push_back(std::move(job));
        if (std::exchange(_queue->running, true))
            return;
    }
    ThreadPool::Post([queue = _queue] {
        // Jobs run outside the lock, so one may post to its own strand.
        while (const auto next = queue->Next())
            RunGuarded(next);
    });
}

void Strand::PostAt(NetworkClock::Duration due, std::function<void()> job) const
{
    NetworkClock::At(due, [strand = *this, job = std::move(job)]() mutable { strand.Post(std::move(job)); });
}

void Strand::PostAfter(NetworkClock::Duration delay, std::function<void()> job) const
{
    PostAt(NetworkClock::Now() + delay, std::move(job));
}

}
