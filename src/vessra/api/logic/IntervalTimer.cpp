#include "vessra/api/logic/IntervalTimer.h"

#include "engine/core/Waits.h"

namespace Corvana::Vessra::Api
{

using Engine::Seconds;

namespace
{

/// Sixty frames of 1/60 s must count as a second, whatever the rounding.
constexpr Seconds TOLERANCE = std::chrono::microseconds(1);

}

IntervalTimer::IntervalTimer(Seconds interval, std::function<void()> onTick)
    : _interval(interval), _onTick(std::move(onTick))
{
}

void IntervalTimer::Start()
{
    _prevTickTimestamp = Engine::Time::Real();
    // Ends the loop of an earlier start, which would otherwise tick beside the new one, twice an interval.
    _scope.Clear();
    if (_interval > Seconds::zero())
        _scope.Run(Run());
}

Engine::Task<> IntervalTimer::Run()
{
    const Engine::Lifetime alive = _scope.GetLifetime();
    while (alive.IsAlive())
    {
        co_await Engine::Delay(_interval);
        Seconds previous = _prevTickTimestamp;
        auto ticks = static_cast<std::int64_t>((Engine::Time::Real() + TOLERANCE - previous) / _interval);
        // A `Stop` from another thread may come between the read and the write: the stamp is moved on only if it is
        // still the one read, so that this wake-up cannot overwrite the stop and set the timer running again.
        if (previous == STOPPED || !_prevTickTimestamp.compare_exchange_strong(previous, previous + ticks * _interval))
            co_return;
        for (; ticks > 0 && alive.IsAlive() && _onTick; --ticks)
            _onTick();
    }
}

}
