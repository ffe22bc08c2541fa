#pragma once

#include "engine/core/Time.h"

#include <cstdint>

namespace Corvana::Framework
{

/// Unix time in whole seconds, and back.
class TimestampUtil
{
public:
    static constexpr Engine::UtcTime UnixEpoch{};

    /// The fraction of a second is dropped toward zero.
    static std::int64_t GetTimestamp(Engine::UtcTime dateTime);

    /// Throws `ArgumentException` outside the years 1 to 9999.
    static Engine::UtcTime UtcDateTimeFromTimestamp(std::int64_t seconds);
};

}
