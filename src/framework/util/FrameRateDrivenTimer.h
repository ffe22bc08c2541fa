#pragma once

#include "engine/core/Time.h"
#include "framework/util/FrameRateDrivenStopwatch.h"

#include <functional>

namespace Corvana::Framework
{

/// Calls back when an interval of frame time has passed. It waits for `Start`, and drops what a frame overshoots.
class FrameRateDrivenTimer : public FrameRateDrivenStopwatch
{
public:
    /// Fires every second.
    explicit FrameRateDrivenTimer(std::function<void()> timerCallback);
    FrameRateDrivenTimer(Engine::Seconds interval, bool autoReset, std::function<void()> timerCallback);

    Engine::Seconds Interval() const { return _interval; }
    void SetInterval(Engine::Seconds interval) { _interval = interval; }

    /// Whether the timer runs on after firing.
    bool AutoReset() const { return _autoReset; }
    void SetAutoReset(bool autoReset) { _autoReset = autoReset; }

    /// Runs from zero. A timer that is running already keeps its time.
    void Start() override;
    void OnLoopSystemUpdate() override;

private:
    Engine::Seconds _interval;
    bool _autoReset;
    std::function<void()> _timerCallback;
};

}
