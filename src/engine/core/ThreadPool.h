#pragma once

#include "engine/core/CompletionSource.h"
#include "engine/core/Task.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <type_traits>
#include <vector>

namespace Engine
{

/// The engine's worker threads. The pool for posted jobs grows when all its threads are busy, so such a job may block.
/// `ForEach` has a few helpers of its own instead, so that what it paints is painted on those threads alone.
class ThreadPool
{
public:
    /// Runs `job` on a worker. What it throws goes to the console's exception channel.
    static void Post(std::function<void()> job);

    /// Runs `job` on a worker and resumes the awaiting task on the main thread with its result or error. Cancelling the
    /// task does not stop the job, so the job must own all that it uses.
    template <typename Job>
    static Task<std::invoke_result_t<Job&>> Run(Job job)
    {
        using Result = std::invoke_result_t<Job&>;
        CompletionSource<Result> outcome;
        // Waiting begins first, so that the task ends in a later frame however quick the job is.
        Task<Result> task = outcome.Wait();
        Post([outcome, shared = std::make_shared<Job>(std::move(job))] {
            std::exception_ptr error;
            try
            {
                if constexpr (std::is_void_v<Result>)
                {
                    (*shared)();
                    outcome.TrySetResult();
                }
                else
                    outcome.TrySetResult((*shared)());
                return;
            }
            catch (...)
            {
                error = std::current_exception();
            }
            outcome.TrySetException(std::move(error));
        });
        return task;
    }

    /// The most threads that run the jobs of one `ForEach`, the calling thread among them.
    static constexpr std::size_t MOST_SIDE_BY_SIDE = 8;

    /// Calls `job(0)` to `job(count - 1)` side by side, with the calling thread lending a hand, and returns when all
    /// have ended. Gives the errors that they threw, in index order. All calls share the helpers, so a job that blocks
    /// leaves the others less help; each calling thread still ends what no helper takes.
    static std::vector<std::exception_ptr> ForEach(std::size_t count, const std::function<void(std::size_t)>& job);

    /// Whether no job is queued or running.
    static bool IsIdle();

    /// Finishes the queued jobs and joins the threads; jobs posted meanwhile are dropped. Jobs posted afterwards start
    /// new threads, so that a game made again in the same process has its pool back. When the process exits, the pool
    /// is shut down for good.
    static void ShutDown();
};

}
