#pragma once

#include <chrono>
#include <cstdint>

namespace Engine
{

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

enum class Clock
{
    Game, ///< Follows the time scale, so it stands still under a full-screen ad.
    Real,
};

/// The clocks. They move only when the `FrameLoop` steps, and may be read on any thread.
class Time
{
public:
    /// Time since the start, on either clock.
    static Seconds Now(Clock clock);
    static Seconds Game() { return Now(Clock::Game); }
    static Seconds Real() { return Now(Clock::Real); }

    /// The length of the current frame in seconds.
    static float Delta(Clock clock = Clock::Game);
    static float UnscaledDelta() { return Delta(Clock::Real); }

    static std::int64_t FrameCount();

    /// Until somebody calls `SetUtcNow`, the date is a fixed noon plus the real time, so tests repeat exactly.
    static UtcTime UtcNow();
    static std::int64_t UnixSeconds();
    static void SetUtcNow(UtcTime now);

    static float Scale();
    static void SetScale(float scale);

    /// Frames per second that the application asked for; 0 or less for none.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Lets real time and the date pass without a frame, as they do while the application is in the background.
    static void SkipReal(Seconds span);

private:
    friend class FrameLoop;
    static void BeginFrame(Seconds length);
};

}
