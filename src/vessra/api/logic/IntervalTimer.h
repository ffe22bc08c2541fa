#pragma once

#include "engine/core/Scope.h"

#include <atomic>
#include <functional>

namespace Corvana::Vessra::Api
{

/// Calls back once per interval of real time. It wakes on the game's clock, so after a stall or a pause it makes up for
/// the intervals that it missed, all at once.
class IntervalTimer
{
public:
    IntervalTimer(Engine::Seconds interval, std::function<void()> onTick);

    bool IsRunning() const { return _prevTickTimestamp.load() >= Engine::Seconds::zero(); }

    void Start();
    /// May come from any thread. Ticks that are being made up still all happen.
    void Stop() { _prevTickTimestamp = STOPPED; }

private:
    static constexpr Engine::Seconds STOPPED{-1};

    Engine::Task<> Run();

    const Engine::Seconds _interval;
    const std::function<void()> _onTick;
    std::atomic<Engine::Seconds> _prevTickTimestamp = STOPPED;
    Engine::Scope _scope;
};

}
