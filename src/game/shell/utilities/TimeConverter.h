#pragma once

#include "engine/core/Time.h"

#include <chrono>

namespace App::TimeConverter
{

/// The seconds from `min` to `max`, to the millisecond.
inline float TimeDifference(Engine::UtcTime max, Engine::UtcTime min)
{
    using std::chrono::milliseconds;
    return static_cast<float>(Engine::Seconds(floor<milliseconds>(max) - floor<milliseconds>(min)).count());
}

}
