#pragma once

#include "engine/core/Time.h"

#include <chrono>
#include <string>

namespace Corvana::Vessra::Api
{

/// A time zone at a fixed distance from UTC, without daylight saving.
struct TimeZoneInfo
{
    using LocalTime = std::chrono::local_time<Engine::UtcTime::duration>;

    LocalTime ConvertTimeFromUtc(Engine::UtcTime time) const
    {
        return LocalTime(time.time_since_epoch() + BaseUtcOffset);
    }

    std::string Id;
    std::chrono::minutes BaseUtcOffset{};
};

}
