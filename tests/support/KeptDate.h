#pragma once

#include "engine/core/Time.h"

#include <chrono>

namespace Testing
{

/// Puts the date back when it goes, to what it would have been had nobody set it: the date at the start of the real
/// clock plus the real time since. The real time that a case skips stays skipped.
class KeptDate
{
public:
    KeptDate() = default;
    KeptDate(const KeptDate&) = delete;
    KeptDate& operator=(const KeptDate&) = delete;
    ~KeptDate() { Engine::Time::SetUtcNow(_dateAtZero + SinceZero()); }

private:
    static std::chrono::microseconds SinceZero()
    {
        return std::chrono::round<std::chrono::microseconds>(Engine::Time::Real());
    }

    const Engine::UtcTime _dateAtZero = Engine::Time::UtcNow() - SinceZero();
};

}
