/*
 * Checks the helpers that move work between threads: background tasks, a semaphore for both
 * blocking and awaiting callers, and a queue for the main thread. Waiting tasks and queued actions
 * go on only when a frame runs, so the cases step the frame loop by hand between an action and its
 * check. Each case drains what it started, since the thread pool and the frame loop are shared.
 */
#include "framework/util/AlterSemaphore.h"
#include "framework/util/AlterTask.h"
#include "framework/util/MainThreadRunner.h"
#include "support/LogCapture.h"
#include "support/Stepping.h"

#include <gmock/gmock.h>

namespace Corvana::Framework
{
namespace
{

using Engine::FrameLoop;
using Engine::OperationCanceledException;
using Testing::Await;
using testing::ElementsAre;
using Testing::StepUntil;

TEST(AlterTask, ForgottenWorkReportsAFailureOnceAndACancellationNever)
{
    const Testing::LogCapture log;
    std::stop_source stopped;
    // Stopped before the work is handed over, so its exception must not appear in the log.
    stopped.request_stop();

    AlterTask::RunAndForget([] { throw std::runtime_error("never runs"); }, stopped.get_token());
    AlterTask::RunAndForget([] { throw OperationCanceledException(); });
    AlterTask::RunAndForget([] { throw std::runtime_error("failed"); });

    // Finding no further report means something only after all the work has ended.
    ASSERT_TRUE(StepUntil(Engine::ThreadPool::IsIdle));
    EXPECT_THAT(log.Exceptions(), ElementsAre("failed"));
}

TEST(AlterSemaphore, ServesWaitersInOrderAndRefusesAReleaseTooMany)
{
    // One permit, and at most one. The first waiter takes it at once, two releases pass it to the
    // second and then the third, the next returns the count to 1, and one more would exceed the
    // maximum.
    AlterSemaphore semaphore(1, 1);
    const auto first = semaphore.WaitAsync();
    const auto second = semaphore.WaitAsync();
    const auto third = semaphore.WaitAsync();
    EXPECT_TRUE(first.IsDone());

    semaphore.Release();
    // A release hands over the permit, but the waiter finishes only in the next frame.
    FrameLoop::Step();
    EXPECT_TRUE(second.IsDone());
    EXPECT_FALSE(third.IsDone());

    semaphore.Release();
    FrameLoop::Step();
    EXPECT_TRUE(third.IsDone());
    semaphore.Release();
    EXPECT_THROW(semaphore.Release(), Engine::InvalidOperationException);
}

TEST(AlterSemaphore, AWaiterThatGivesUpTakesNoPermit)
{
    AlterSemaphore semaphore(0, 1);
    std::stop_source stop;
    // Four waiters that leave in different ways: one is stopped, one dropped while queued, one
    // dropped after the release has reached it, and one stays. The single permit must end up with
    // the last.
    auto stopped = semaphore.WaitAsync(stop.get_token());
    auto droppedInTheQueue = semaphore.WaitAsync();
    auto droppedAtItsTurn = semaphore.WaitAsync();
    auto patient = semaphore.AcquireAsync();

    stop.request_stop();
    EXPECT_THROW(Await(std::move(stopped)), OperationCanceledException);
    EXPECT_THROW((void)semaphore.Acquire(stop.get_token()), OperationCanceledException);
    droppedInTheQueue = {};
    semaphore.Release();
    // No frame has run since the release, so this waiter is dropped between being chosen and going
    // on. Its permit has to move to the next one or it would be lost.
    droppedAtItsTurn = {};
    {
        const auto permit = Await(std::move(patient));
        EXPECT_EQ(semaphore.CurrentCount(), 0);
    }
    // Leaving the block destroyed the permit, which gave it back.
    EXPECT_EQ(semaphore.CurrentCount(), 1);
}

TEST(AlterSemaphore, KeepsWorkersAndTasksApart)
{
    constexpr int WORKERS = 4;
    constexpr int TURNS = 20;
    AlterSemaphore semaphore(1, 1);
    int count = 0;
    const auto work = [&] {
        for (int turn = 0; turn < TURNS; ++turn)
        {
            const auto permit = semaphore.Acquire();
            // The counter is deliberately a plain int, and the yield between reading and writing
            // invites other threads in. Two holders at once would lose an increment.
            const int before = count;
            std::this_thread::yield();
            count = before + 1;
        }
    };
    std::vector<Engine::Task<>> workers;
    for (int worker = 0; worker < WORKERS; ++worker)
        workers.push_back(AlterTask::Run(work));
    for (int turn = 0; turn < TURNS; ++turn)
    {
        // The main thread awaits its turn while the workers block for theirs, so both kinds of
        // waiter compete for the same permit.
        const auto permit = Await(semaphore.AcquireAsync());
        ++count;
    }

    // Needed before count is read, and because the workers use locals of this case. The total is
    // (4 + 1) * 20 = 100.
    Await(Engine::WhenAll(std::move(workers)));
    EXPECT_EQ(count, (WORKERS + 1) * TURNS);
}

TEST(MainThreadRunner, QueuesUnlessInsideOneOfItsOwnActions)
{
    MainThreadRunner runner;
    std::vector<std::string> order;
    runner.RunInMainThread([&] {
        // Runs at once because it is called from inside an action of the same runner, so "nested"
        // comes before "outer".
        runner.RunInMainThread([&] { order.push_back("nested"); });
        order.push_back("outer");
    });
    // Joined before the frame, so this action is certain to be queued behind the first one.
    std::thread([&] {
        runner.RunInMainThread([&] { order.push_back(Engine::MainThread::IsCurrent() ? "on main" : "on worker"); });
    }).join();
    order.push_back("caller");

    FrameLoop::Step();
    // Being on the main thread is not enough to run at once; outside an action it still waits for
    // a frame.
    runner.RunInMainThread([&] { order.push_back("still queued"); });
    EXPECT_THAT(order, ElementsAre("caller", "nested", "outer", "on main"));
    // It must not be left in the queue for a later case's frame, since it uses `order`.
    FrameLoop::Step();
    EXPECT_EQ(order.back(), "still queued");
}

}
}
