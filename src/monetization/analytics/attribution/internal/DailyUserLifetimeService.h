#pragma once

#include "engine/core/Scope.h"

#include <chrono>

namespace Corvana::Framework
{
class AttributionTracker;
}

namespace Corvana::Framework::AttributionInternal
{

/// Reports the first tap of each UTC day, and each threshold of time since that tap once it has passed.
class DailyUserLifetimeService
{
public:
    explicit DailyUserLifetimeService(AttributionTracker& tracker) : _tracker(tracker) {}

    /// Waits for the next press of anything.
    void Initialize();

    /// Sends the thresholds that have passed since the last check.
    void Check();

private:
    void OnFirstTap();
    bool TappedToday() const;

    AttributionTracker& _tracker;
    std::chrono::sys_seconds _dailyFirstTapTime;
    Engine::Scope _listening;
};

}
