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

constexpr std::size_t MAX_THREADS = 32;

/// Workers that join the calling thread in `ForEach`: with it, as many threads as the processor has cores, up to eight,
/// and never fewer than two, also where the number of cores is one or unknown (0). The calling thread takes jobs too,
/// so all of them end even when no worker comes to help; fewer threads only take longer.
std::size_t ForEachWorkers()
{
    static const std::size_t workers =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, ThreadPool::MOST_SIDE_BY_SIDE) - 1;
    return workers;
}

thread_local bool isWorker = false;

struct Pool
{
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    std::size_t busy = 0;
    std::size_t paused = 0;
    bool closed = false;

    void Work()
    {
        isWorker = true;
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
};

Pool& ThePool()
{
    static Immortal<Pool> pool;
    [[maybe_unused]] static const int joinAtExit = std::atexit([] {
        MainThread::Close();
        ThreadPool::ShutDown();
    });
    return *pool;
}

}

void ThreadPool::Post(std::function<void()> job)
{
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.mutex);
    if (pool.closed)
        return;
    pool.jobs.push_back(std::move(job));
    if (pool.threads.size() < std::min(pool.busy + pool.jobs.size(), MAX_THREADS))
        pool.threads.emplace_back(&Pool::Work, &pool);
    pool.wake.notify_one();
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
        Post(work);
    work();
    progress->remaining.wait();

    std::erase(errors, nullptr);
    return errors;
}

bool ThreadPool::IsIdle()
{
    Pool& pool = ThePool();
    const std::scoped_lock lock(pool.mutex);
    return pool.jobs.empty() && pool.busy == pool.paused;
}

void ThreadPool::ShutDown()
{
    Pool& pool = ThePool();
    std::vector<std::thread> threads;
    {
        const std::scoped_lock lock(pool.mutex);
        pool.closed = true;
        threads.swap(pool.threads);
    }
    pool.wake.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

WorkerPause::WorkerPause() : _onWorker(isWorker)
{
    const std::scoped_lock lock(ThePool().mutex);
    ThePool().paused += _onWorker;
}

WorkerPause::~WorkerPause()
{
    const std::scoped_lock lock(ThePool().mutex);
    ThePool().paused -= _onWorker;
}

}
