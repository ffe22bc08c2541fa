#pragma once

#include "engine/core/Time.h"

#include <cstdint>

/// Converts between moments and the Unix seconds in which the game stores them.
namespace App::TimestampUtil
{

/// Truncates toward zero.
constexpr std::int64_t GetTimestamp(Engine::UtcTime dateTime)
{
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

constexpr Engine::UtcTime UtcDateTimeFromTimestamp(std::int64_t seconds)
{
    return Engine::UtcTime(std::chrono::seconds(seconds));
}

}
