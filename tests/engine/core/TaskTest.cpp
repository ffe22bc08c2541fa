/*
 * Runs coroutines, the worker pool and the main thread's queue against a frame loop that the tests
 * step by hand, so that waits can be checked to the exact frame. Small coroutines return, fail or
 * cancel, and some leave a trace whose order shows when they were destroyed. The pool cases use
 * real threads and meet them through latches, atomics and polling. Time scale, pool and frame loop
 * are shared by the process, so cases that change them must leave them usable for the next.
 */
#include "engine/core/CompletionSource.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scope.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Waits.h"
#include "support/LogCapture.h"
#include "support/Stepping.h"

#include <gmock/gmock.h>

#include <latch>
#include <mutex>
#include <set>
#include <thread>

using namespace Engine;
using testing::ElementsAre;

namespace
{

using Trace = std::vector<std::string>;

// As a local of a coroutine it notes the end of that coroutine's frame, whether the body returned,
// threw or was destroyed at a wait.
struct NoteOnExit
{
    Trace* trace;
    std::string note;
    ~NoteOnExit() { trace->push_back(note); }
};

Task<int> AnswerAfter(Seconds delay, Clock clock = Clock::Game)
{
    co_await Delay(delay, clock);
    co_return 42;
}

// The message is taken by value because the coroutine still needs it after the caller's temporary
// is gone.
Task<> FailAfter(int frames, std::string message)
{
    co_await DelayFrames(frames);
    throw std::runtime_error(message);
}

// Calls `cancel` while its own body is running. The next line must still run, and the wait after
// it is where the task ends, so "resumed" is not to appear.
Task<> CancelFromInside(std::function<void()> cancel, Trace* trace)
{
    const NoteOnExit note{trace, "inner destroyed"};
    co_await NextFrame();
    cancel();
    trace->push_back("still running");
    co_await NextFrame();
    trace->push_back("resumed");
}

Task<> Outer(Task<> inner, Trace* trace)
{
    const NoteOnExit note{trace, "outer destroyed"};
    co_await std::move(inner);
    trace->push_back("continued");
}

}

TEST(Task, ADelayEndsOnItsExactFrame)
{
    auto task = AnswerAfter(1s);
    // A second is 60 frames here: after 59 the delay still owes one, and the single step ends it.
    FrameLoop::Advance(59 * FrameLoop::FRAME);
    EXPECT_FALSE(task.IsDone());
    FrameLoop::Step();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), 42);
}

TEST(Task, TimeScaleZeroHoldsOnlyTheGameClock)
{
    const UtcTime before = Time::UtcNow();
    Time::SetScale(0);
    const auto game = AnswerAfter(1s);
    const auto real = AnswerAfter(1s, Clock::Real);
    FrameLoop::Advance(5s);
    EXPECT_FALSE(game.IsDone());
    EXPECT_TRUE(real.IsDone());
    EXPECT_EQ(Time::UtcNow() - before, 5s);

    // The game clock stood still, so the whole second is still due; half a second at double speed
    // covers it.
    Time::SetScale(2);
    FrameLoop::Advance(0.5s);
    EXPECT_TRUE(game.IsDone());
    // The scale is global and would speed up the delays of later cases.
    Time::SetScale(1);
}

TEST(Task, AWaitBegunEarlyInAFrameEndsInTheNext)
{
    Task<> task;
    // The posted job starts the wait inside the first step, and the rest of that step must not
    // count as the awaited frame.
    MainThread::Post([&] { task = DelayFrames(1); });
    FrameLoop::Step();
    EXPECT_FALSE(task.IsDone());
    FrameLoop::Step();
    EXPECT_TRUE(task.IsDone());
}

TEST(Task, MayDestroyItsOwnScopeAndEndsAtItsNextWait)
{
    Trace trace;
    auto scope = std::make_unique<Scope>();
    // The cancelling task is owned by the scope it destroys, through the outer one. Both end at
    // the inner wait, the inner first, and "continued" is never reached.
    scope->Run(Outer(CancelFromInside([&] { scope.reset(); }, &trace), &trace));
    FrameLoop::Advance(1s);
    EXPECT_THAT(trace, ElementsAre("still running", "inner destroyed", "outer destroyed"));
}

TEST(Task, MayCancelAnotherThatIsDueInTheSameFrame)
{
    Scope first;
    Scope second;
    // Both are due in this one step. The first clears the scope of the second, whose callback must
    // then not run although its time has come.
    first.After(0s, [&] { second.Clear(); });
    second.After(0s, [] { FAIL(); });
    FrameLoop::Step();
    EXPECT_FALSE(first.HasTasks());
}

TEST(Task, AnErrorIsReportedOnceAndStopsNothingElse)
{
    const Testing::LogCapture log;
    Scope scope;
    std::stop_source stop;
    int frames = 0;
    FrameLoop::On(Phase::Update).Add(scope, [] { throw std::runtime_error("handler"); });
    FrameLoop::On(Phase::Update).Add(scope, [&] { ++frames; });
    scope.Run(FailAfter(0, "at once"));
    scope.Run(FailAfter(1, "later"));
    scope.Run(DelayReal(1h, stop.get_token()));
    MainThread::Post([] { throw std::runtime_error("posted"); });
    stop.request_stop();

    // "at once" was reported inside Run, as a wait of no frames does not suspend. The step then
    // runs the posted job, the Update handlers and the finished delays in that order. The second
    // handler still counts its frame after the first threw, and the stopped delay ends without
    // being logged as an error.
    FrameLoop::Step();
    EXPECT_THAT(log.Exceptions(), ElementsAre("at once", "posted", "handler", "later"));
    EXPECT_EQ(frames, 1);
    EXPECT_FALSE(scope.HasTasks());
}

TEST(Task, WhenAllOutwaitsAFailure)
{
    std::vector<Task<>> tasks;
    tasks.push_back(FailAfter(1, "first"));
    tasks.push_back(DelayFrames(3));
    auto all = WhenAll(std::move(tasks));
    // After two frames the first task has failed but the other needs a third, so the error is held
    // back until both are over.
    FrameLoop::Advance(2 * FrameLoop::FRAME);
    EXPECT_FALSE(all.IsDone());
    EXPECT_THROW(Testing::Await(std::move(all)), std::runtime_error);
}

TEST(CompletionSource, TheFirstOutcomeReachesEveryWaiterThatIsLeft)
{
    const CompletionSource<std::string> source;
    // Two waiters begin here, and the task of the second is dropped at once. The outcome has to
    // pass over it and still reach the first.
    auto early = source.Wait();
    (void)source.Wait();
    EXPECT_TRUE(source.TrySetResult("first"));
    EXPECT_FALSE(source.TrySetCanceled());
    ASSERT_TRUE(early.IsDone());
    EXPECT_EQ(early.Result(), "first");
    // A wait begun after the outcome has its result at once, with no frame in between.
    EXPECT_EQ(source.Wait().Result(), "first");
}

TEST(ThreadPool, BringsResultsAndErrorsBackToTheMainThread)
{
    // The pointer can only be moved, so this also shows that a result is handed back without a
    // copy.
    EXPECT_FALSE(*Testing::Await(ThreadPool::Run([] { return std::make_unique<bool>(MainThread::IsCurrent()); })));
    EXPECT_THROW(Testing::Await(ThreadPool::Run([] { throw FormatException("bad"); })), FormatException);

    std::atomic<std::size_t> sum = 0;
    // The indices 0 to 99 add up to 4950, so an error keeps no other index from running. Only 0
    // and 50 throw, which makes two errors.
    const auto errors = ThreadPool::ForEach(100, [&](std::size_t index) {
        sum += index;
        if (index % 50 == 0)
            throw std::runtime_error("bad");
    });
    EXPECT_EQ(sum, 4950u);
    EXPECT_EQ(errors.size(), 2u);
}

TEST(ThreadPool, ForEachHasHelpersOfItsOwnHoweverManyPostedJobsBlock)
{
    // More than the pool grows to for posted jobs, so that all of its threads are taken.
    constexpr int BLOCKING = 40;
    std::latch release(1);
    for (int job = 0; job < BLOCKING; ++job)
        ThreadPool::Post([&] { release.wait(); });

    // The two jobs meet only if they run side by side, and so only if a helper came.
    std::atomic<int> arrived = 0;
    std::atomic<bool> met = true;
    const auto patience = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    ThreadPool::ForEach(2, [&](std::size_t) {
        // Each job counts itself and waits for the other. Run one after the other, the first would
        // wait in vain, so the deadline turns a hang into a failure.
        for (++arrived; arrived < 2;)
        {
            if (std::chrono::steady_clock::now() > patience)
            {
                met = false;
                return;
            }
            std::this_thread::yield();
        }
    });
    EXPECT_TRUE(met);

    // Once the posted jobs are over, their idle threads take none of the helpers' share either.
    release.count_down();
    std::mutex mutex;
    // Collects the threads that took part in any round. Their number stays within the limit only
    // if the same helpers are used again.
    std::set<std::thread::id> painters;
    for (int round = 0; round < 200; ++round)
        ThreadPool::ForEach(ThreadPool::MOST_SIDE_BY_SIDE * 4, [&](std::size_t) {
            const std::scoped_lock lock(mutex);
            painters.insert(std::this_thread::get_id());
        });
    EXPECT_LE(painters.size(), ThreadPool::MOST_SIDE_BY_SIDE);
    ThreadPool::ShutDown();
}

TEST(ThreadPool, ShuttingDownReleasesAWorkerThatWaitsForTheMainThread)
{
    std::atomic<bool> firstRan = false;
    // Starts as true, so that only a false returned by the released call can satisfy the check.
    std::atomic<bool> secondRan = true;
    ThreadPool::Post([&] { firstRan = MainThread::RunAndWait([] {}); });
    ASSERT_TRUE(Testing::StepUntil([&] { return firstRan.load(); }));

    ThreadPool::Post([&] { secondRan = MainThread::RunAndWait([] {}); });
    // No frame is stepped after the second post, so its call can end only through the shutdown,
    // which must also let the worker store the answer before it returns.
    FrameLoop::ShutDown();
    EXPECT_FALSE(secondRan);

    // A game made again in the same process has its workers and its way back to the main thread.
    EXPECT_TRUE(Testing::Await(ThreadPool::Run([] { return MainThread::RunAndWait([] {}); })));
}

TEST(ThreadPool, IsIdleWhileItsOnlyJobWaitsForAFrame)
{
    bool ran = false;
    std::latch mayEnd(1);
    ThreadPool::Post([&] {
        MainThread::RunAndWait([&] { ran = true; });
        mayEnd.wait();
    });
    // Ends while the job is still unfinished: a worker blocked on the main thread does not count
    // as busy. Once the step has served it, the latch holds the job open, and the pool is busy
    // again.
    while (!ThreadPool::IsIdle())
        std::this_thread::yield();

    FrameLoop::Step();
    EXPECT_TRUE(ran);
    EXPECT_FALSE(ThreadPool::IsIdle());
    mayEnd.count_down();
    ThreadPool::ShutDown();
}
