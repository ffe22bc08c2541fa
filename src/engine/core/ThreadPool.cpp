#include "engine/core/ThreadPool.h"

#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "engine/core/MainThread.h"
#include "engine/core/WorkerPause.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <latch>
#include <mutex>
#include <thread>

namespace Engine
{

namespace
{

/// How far the pool for posted jobs grows, as they block.
constexpr std::size_t MOST_POSTED_THREADS = 32;

/// Workers that join the calling thread in `ForEach`: with it, as many threads as the processor has cores, up to eight,
/// and never fewer than two, also where the number of cores is one or unknown (0). The calling thread takes jobs too,
/// so all of them end even when no worker comes to help; fewer threads only take longer.
std::size_t ForEachWorkers()
{
    static const std::size_t workers =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, ThreadPool::MOST_SIDE_BY_SIDE) - 1;
    return workers;
}

}

/// A queue of jobs and the threads that take them, up to `most`: one is added whenever all are busy.
struct WorkerPool
{
    explicit WorkerPool(std::size_t most) : most(most) {}

    void Post(std::function<void()> job)
    {
        const std::scoped_lock lock(mutex);
        if (closed)
            return;
        jobs.push_back(std::move(job));
        if (threads.size() < std::min(busy + jobs.size(), most))
            threads.emplace_back(&WorkerPool::Work, this);
        wake.notify_one();
    }

    bool IsIdle()
    {
        const std::scoped_lock lock(mutex);
        return jobs.empty() && busy == paused;
    }

    /// Jobs posted while the threads finish the queue are dropped. Unless `forGood`, later ones start new threads.
    void ShutDown(bool forGood)
    {
        std::vector<std::thread> leaving;
        {
            const std::scoped_lock lock(mutex);
            closed = true;
            leaving.swap(threads);
        }
        wake.notify_all();
        for (std::thread& thread : leaving)
            thread.join();
        const std::scoped_lock lock(mutex);
        closed = forGood;
    }

    void Work();

    const std::size_t most;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    std::size_t busy = 0;
    std::size_t paused = 0;
    bool closed = false;
};

namespace
{

thread_local WorkerPool* ownPool = nullptr;

/// Posted jobs may block, so their pool grows far, and its threads never end. Qt keeps fonts for each thread that draws
/// text for as long as the thread lives, so `ForEach`, which paints, has a pool of its own, no larger than one call
/// uses.
struct Pools
{
    WorkerPool posted{MOST_POSTED_THREADS};
    WorkerPool helpers{ForEachWorkers()};
};

Pools& ThePools()
{
    static Immortal<Pools> pools;
    // Nothing may start a thread after this, since no one would join it.
    [[maybe_unused]] static const int joinAtExit = std::atexit([] {
        MainThread::Close();
        pools->posted.ShutDown(true);
        pools->helpers.ShutDown(true);
    });
    return *pools;
}

}

void WorkerPool::Work()
{
    ownPool = this;
    std::unique_lock lock(mutex);
    while (true)
    {
        wake.wait(lock, [this] { return closed || !jobs.empty(); });
        if (jobs.empty())
            return;
        auto job = std::move(jobs.front());
        jobs.pop_front();
        ++busy;
        lock.unlock();
        RunGuarded(std::exchange(job, nullptr));
        lock.lock();
        --busy;
    }
}

void ThreadPool::Post(std::function<void()> job)
{
    ThePools().posted.Post(std::move(job));
}

std::vector<std::exception_ptr> ThreadPool::ForEach(std::size_t count, const std::function<void(std::size_t)>& job)
{
    struct Progress
    {
        explicit Progress(std::size_t count) : remaining(static_cast<std::ptrdiff_t>(count)) {}
        std::atomic<std::size_t> next = 0;
        std::latch remaining;
    };
    std::vector<std::exception_ptr> errors(count);
    const auto progress = std::make_shared<Progress>(count);

    // A worker that starts late finds no index left, and so never touches `job` or `errors`.
    const auto work = [progress, count, &job, &errors] {
        for (std::size_t index = progress->next++; index < count; index = progress->next++)
        {
            try
            {
                job(index);
            }
            catch (...)
            {
                errors[index] = std::current_exception();
            }
            progress->remaining.count_down();
        }
    };
    for (std::size_t worker = 1; worker < count && worker <= ForEachWorkers(); ++worker)
        ThePools().helpers.Post(work);
    work();
    progress->remaining.wait();

    std::erase(errors, nullptr);
    return errors;
}

// The pools are read one after the other: a helper takes an index only while the thread that called `ForEach` waits,
// and a worker that waits is busy.
bool ThreadPool::IsIdle()
{
    Pools& pools = ThePools();
    return pools.posted.IsIdle() && pools.helpers.IsIdle();
}

void ThreadPool::ShutDown()
{
    Pools& pools = ThePools();
    pools.posted.ShutDown(false);
    pools.helpers.ShutDown(false);
}

WorkerPause::WorkerPause() : _pool(ownPool)
{
    if (!_pool)
        return;
    const std::scoped_lock lock(_pool->mutex);
    ++_pool->paused;
}

WorkerPause::~WorkerPause()
{
    if (!_pool)
        return;
    const std::scoped_lock lock(_pool->mutex);
    --_pool->paused;
}

}
