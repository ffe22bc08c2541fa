#pragma once

#include <chrono>
#include <limits>

namespace Sdk::Local
{

/// How one operation of a stand-in goes. The defaults are those of a healthy service; tests change them.
struct Script
{
    static constexpr int ALWAYS = std::numeric_limits<int>::max();

    /// Real time until the answer, which even at zero comes in a later frame.
    std::chrono::milliseconds Delay{0};
    /// How many of the next calls fail.
    int Failures = 0;
    /// How many calls there have been.
    int Calls = 0;

    /// Counts a call, and tells whether it is to succeed.
    bool Attempt()
    {
        ++Calls;
        if (Failures == 0)
            return true;
        if (Failures != ALWAYS)
            --Failures;
        return false;
    }
};

}
