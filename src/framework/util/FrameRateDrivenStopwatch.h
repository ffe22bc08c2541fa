#pragma once

#include "framework/util/PlayerLoopSystemUtility.h"

#include <atomic>
#include <chrono>

namespace Corvana::Framework
{

/// A stopwatch that counts frames, each as the target frame time in whole milliseconds. So it runs on at time scale 0,
/// but not while the application is suspended. Any thread may read and start it; make and destroy it on the main one.
class FrameRateDrivenStopwatch
{
public:
    explicit FrameRateDrivenStopwatch(bool start = true);
    virtual ~FrameRateDrivenStopwatch() = default;

    std::chrono::milliseconds Elapsed() const { return _elapsed; }
    void SetElapsed(std::chrono::milliseconds elapsed) { _elapsed = elapsed; }
    bool IsRunning() const { return _isRunning; }
    void SetIsRunning(bool running) { _isRunning = running; }

    virtual void Start();
    /// Stops, and goes back to zero.
    void Reset();
    void Restart();

    /// Leaves the frame loop for good.
    void Dispose();

    virtual void OnLoopSystemUpdate();

private:
    std::atomic<std::chrono::milliseconds> _elapsed{};
    std::atomic<bool> _isRunning;
    LoopSystem _loopSystem;
};

}
