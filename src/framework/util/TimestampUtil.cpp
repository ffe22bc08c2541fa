/*
 * Converts between UTC time points and whole Unix seconds; 1.5 s before the epoch gives -1.
 */
#include "framework/util/TimestampUtil.h"

#include "engine/core/Errors.h"

#include <fmt/format.h>

namespace Corvana::Framework
{

std::int64_t TimestampUtil::GetTimestamp(Engine::UtcTime dateTime)
{
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime - UnixEpoch).count();
}

Engine::UtcTime TimestampUtil::UtcDateTimeFromTimestamp(std::int64_t seconds)
{
    using namespace std::chrono;
    const sys_seconds moment{std::chrono::seconds(seconds)};
    // Checked while still in whole seconds, before the conversion to `UtcTime`. The upper bound is
    // exclusive, so the last second of 9999 passes.
    if (moment < sys_days(year(1) / January / 1) || moment >= sys_days(year(10000) / January / 1))
        throw Engine::ArgumentException(fmt::format("The timestamp {} is outside the years 1 to 9999.", seconds));
    return moment;
}

}
