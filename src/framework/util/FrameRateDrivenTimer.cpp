/*
 * Adds the stopwatch's step each frame, compares the total with the interval, and calls back once
 * it is reached. With the default second and 17 ms steps, that is frame 59, at 1003 ms.
 */
#include "framework/util/FrameRateDrivenTimer.h"

namespace Corvana::Framework
{

FrameRateDrivenTimer::FrameRateDrivenTimer(std::function<void()> timerCallback)
    : FrameRateDrivenTimer(std::chrono::seconds(1), true, std::move(timerCallback))
{
}

FrameRateDrivenTimer::FrameRateDrivenTimer(Engine::Seconds interval, bool autoReset,
                                           std::function<void()> timerCallback)
    : FrameRateDrivenStopwatch(false), _interval(interval), _autoReset(autoReset),
      _timerCallback(std::move(timerCallback))
{
}

void FrameRateDrivenTimer::Start()
{
    if (IsRunning())
        return;
    Reset();
    FrameRateDrivenStopwatch::Start();
}

void FrameRateDrivenTimer::OnLoopSystemUpdate()
{
    if (!IsRunning())
        return;
    FrameRateDrivenStopwatch::OnLoopSystemUpdate();
    if (Elapsed() < _interval)
        return;

    // The state is settled before the callback, so whatever the callback does to the timer stands.
    // `Restart` zeroes the time, and the `Start` override it then reaches returns at once, as the
    // timer still runs.
    if (_autoReset)
        Restart();
    else
        Reset();

    // A copy, since the callback may destroy the timer.
    if (const auto callback = _timerCallback)
        callback();
}

}
