#pragma once

#include <atomic>
#include <chrono>

namespace Engine
{

/// How long the network code waits for a peer. Its time-outs pass in real time, which a test cannot hold still, so a
/// test may set their length. Any thread may use it.
class Timeouts
{
public:
    using Duration = std::chrono::milliseconds;

    /// `usual`, unless a test has asked for another length.
    static Duration Of(Duration usual)
    {
        const Duration forced = _forced;
        return forced > Duration::zero() ? forced : usual;
    }

    /// Gives every time-out that starts from now on this length. Zero gives each its own again.
    static void Force(Duration length) { _forced = length; }

private:
    static inline std::atomic<Duration> _forced{};
};

}
