/*
 * Keeps a game clock and a real clock as running sums in separate atomics, which BeginFrame moves
 * on by one frame's length. The date is not stored: it is the real clock added to an origin, so
 * whatever moves real time, SkipReal included, moves the date as well.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>

namespace Engine
{

namespace
{

using std::chrono::microseconds;

constexpr UtcTime DEFAULT_DATE = std::chrono::sys_days(2026y / 1 / 15) + 12h;

std::atomic<double> gameSeconds = 0;
std::atomic<double> realSeconds = 0;
std::atomic<float> gameDelta = 0;
std::atomic<float> realDelta = 0;
std::atomic<float> timeScale = 1;
std::atomic<std::int64_t> frameCount = 0;
std::atomic<int> targetFrameRate = -1;
/// The date at which the real clock read zero.
std::atomic<UtcTime> utcOrigin = DEFAULT_DATE;

}

Seconds Time::Now(Clock clock)
{
    return Seconds(clock == Clock::Game ? gameSeconds.load() : realSeconds.load());
}

float Time::Delta(Clock clock)
{
    return clock == Clock::Game ? gameDelta : realDelta;
}

std::int64_t Time::FrameCount()
{
    return frameCount;
}

UtcTime Time::UtcNow()
{
    return utcOrigin.load() + std::chrono::round<microseconds>(Real());
}

std::int64_t Time::UnixSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(UtcNow().time_since_epoch()).count();
}

// Stores the date less the real time gone by: with 10 s on the real clock, setting 12:00:00 stores
// 11:59:50.
void Time::SetUtcNow(UtcTime now)
{
    utcOrigin = now - std::chrono::round<microseconds>(Real());
}

float Time::Scale()
{
    return timeScale;
}

void Time::SetScale(float scale)
{
    // A negative scale is stored as 0, which stops game time instead of reversing it.
    timeScale = std::max(scale, 0.0f);
}

int Time::TargetFrameRate()
{
    return targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond)
{
    targetFrameRate = framesPerSecond;
}

void Time::SkipReal(Seconds span)
{
    realSeconds += span.count();
}

void Time::BeginFrame(Seconds length)
{
    // A 0.02 s frame at scale 0.5 adds 0.02 to the real clock and 0.01 to the game clock.
    const double scaled = length.count() * timeScale;
    realDelta = static_cast<float>(length.count());
    gameDelta = static_cast<float>(scaled);
    realSeconds += length.count();
    gameSeconds += scaled;
    ++frameCount;
}

}
