/*
 * Adds one frame's time to an elapsed total each time the frame loop calls a hook, which the
 * constructor registers and `Dispose` removes. A stopped watch keeps its hook, which then returns
 * early.
 */
#include "framework/util/FrameRateDrivenStopwatch.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Corvana::Framework
{

FrameRateDrivenStopwatch::FrameRateDrivenStopwatch(bool start)
    : _isRunning(start), _loopSystem{.Update = [this] { OnLoopSystemUpdate(); }}
{
    PlayerLoopSystemUtility::AddLoopSystem(_loopSystem);
}

void FrameRateDrivenStopwatch::Start()
{
    SetIsRunning(true);
}

void FrameRateDrivenStopwatch::Reset()
{
    SetIsRunning(false);
    SetElapsed({});
}

void FrameRateDrivenStopwatch::Restart()
{
    SetElapsed({});
    Start();
}

void FrameRateDrivenStopwatch::Dispose()
{
    PlayerLoopSystemUtility::RemoveLoopSystem(_loopSystem);
}

void FrameRateDrivenStopwatch::OnLoopSystemUpdate()
{
    if (!IsRunning())
        return;
    const int frameRate = Engine::Time::TargetFrameRate();
    // With a target of 60 the step is 1/60 s, rounded to 17 ms, however long the frame took.
    // Without a positive target, the measured unscaled delta is rounded instead.
    const double seconds = frameRate > 0 ? 1.0 / frameRate : Engine::Time::UnscaledDelta();
    SetElapsed(Elapsed() + std::chrono::milliseconds(std::llround(seconds * 1000)));
}

}
