/*
 * Builds the frame waits on one primitive: NextFrame hands the suspended task's waker to the
 * FrameLoop, and the delays and conditional waits loop on it. Stop tokens are polled around each
 * frame, so a stop is noticed when the task next resumes, not at once. WhenAll awaits the given
 * tasks instead.
 */
#include "engine/core/Waits.h"

#include "engine/core/Errors.h"
#include "engine/core/FrameLoop.h"

namespace Engine
{

namespace
{

/// Sixty frames of 1/60 s must count as a second, whatever the rounding.
constexpr Seconds TOLERANCE = 1us;

bool HasPassed(Seconds moment, Clock clock)
{
    return Time::Now(clock) + TOLERANCE >= moment;
}

void ThrowIfStopped(const std::stop_token& stop)
{
    if (stop.stop_requested())
        throw OperationCanceledException();
}

}

void NextFrame::Sleep(TaskState& task)
{
    FrameLoop::WakeNextFrame(Waker(task));
}

Task<> Delay(Seconds span, Clock clock, std::stop_token stop)
{
    const Seconds end = Time::Now(clock) + span;
    ThrowIfStopped(stop);
    // Waiting comes before testing, so even a zero span costs a frame.
    do
    {
        co_await NextFrame();
        ThrowIfStopped(stop);
    } while (!HasPassed(end, clock));
}

Task<> DelayFrames(int frames)
{
    for (; frames > 0; --frames)
        co_await NextFrame();
}

Task<> WaitUntil(std::function<bool()> condition, std::stop_token stop)
{
    for (ThrowIfStopped(stop); !condition(); ThrowIfStopped(stop))
        co_await NextFrame();
}

Task<> WaitWhile(std::function<bool()> condition, std::stop_token stop)
{
    return WaitUntil(std::not_fn(std::move(condition)), std::move(stop));
}

Task<bool> WaitUntil(std::function<bool()> condition, Seconds timeout, Clock clock)
{
    const Seconds end = Time::Now(clock) + timeout;
    // The condition is tested before the deadline, so one that comes true just as time runs out
    // still gives true.
    while (!condition())
    {
        if (HasPassed(end, clock))
            co_return false;
        co_await NextFrame();
    }
    co_return true;
}

Task<> WhenAll(std::vector<Task<>> tasks)
{
    std::exception_ptr firstError;
    // Tasks are awaited in order, so the error kept is the first by position, not by time, and a
    // failure does not skip the rest.
    for (Task<>& task : tasks)
    {
        try
        {
            co_await std::move(task);
        }
        catch (...)
        {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

}
