#pragma once

#include <chrono>
#include <functional>
#include <utility>

namespace Engine
{

/// The clock of connections. A peer's time passes whether or not the game draws frames, so unlike `Time` this one
/// follows the system's steady clock. Any thread may use it.
class NetworkClock
{
public:
    using Duration = std::chrono::milliseconds;

    /// Time since an arbitrary start.
    static Duration Now();

    /// Calls `job` on the network thread once the clock reads `due`. It must not block.
    static void At(Duration due, std::function<void()> job);
    static void After(Duration delay, std::function<void()> job) { At(Now() + delay, std::move(job)); }

    /// Jumps ahead, so that a test meets a time-out without waiting for it.
    static void Skip(Duration span);
};

}
