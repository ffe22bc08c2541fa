/*
 * Loads each lasting value from the preferences on its first read and answers later reads from
 * memory. Setters write changes straight back.
 */
#include "monetization/analytics/CommonAnalyticsEventProperties.h"

#include "engine/storage/Preferences.h"
#include "monetization/analytics/PropertyValues.h"

#include <algorithm>

namespace Corvana::Framework
{

namespace
{
using Engine::Preferences;

constexpr auto APP_STARTS_KEY = "AppStartsCount";
constexpr auto TOTAL_IN_APP_TIME_KEY = "Analytics.TotalInAppTime";
constexpr auto MAX_LEVEL_KEY = "Analytics.MaxLevel";
}

int CommonAnalyticsEventProperties::SessionId() const
{
    if (!_sessionId)
    {
        // The stored number counts earlier runs: with 4 stored, this session is 4 and 5 is written
        // for the next run.
        _sessionId = Preferences::GetInt(APP_STARTS_KEY);
        Preferences::SetInt(APP_STARTS_KEY, *_sessionId + 1);
    }
    return *_sessionId;
}

Engine::Seconds CommonAnalyticsEventProperties::TotalInAppTime() const
{
    if (!_totalInAppTime)
        _totalInAppTime = Engine::Seconds(Preferences::GetInt(TOTAL_IN_APP_TIME_KEY));
    return *_totalInAppTime;
}

void CommonAnalyticsEventProperties::SetTotalInAppTime(Engine::Seconds time)
{
    if (!_totalInAppTime)
        return;
    _totalInAppTime = time;
    // Only memory keeps the fraction of a second.
    Preferences::SetInt(TOTAL_IN_APP_TIME_KEY, WholeSeconds(time));
}

int CommonAnalyticsEventProperties::MaxLevel() const
{
    if (!_maxLevel)
        _maxLevel = Preferences::GetInt(MAX_LEVEL_KEY);
    return *_maxLevel;
}

void CommonAnalyticsEventProperties::SetMaxLevel(int level)
{
    // Reading through MaxLevel() loads the stored value first, so the comparison holds even on a
    // run's first call.
    if (level <= MaxLevel())
        return;
    _maxLevel = level;
    Preferences::SetInt(MAX_LEVEL_KEY, level);
}

void CommonAnalyticsEventProperties::SetInstallDate(int installTimestamp)
{
    const auto age = Engine::Time::UtcNow() - std::chrono::sys_seconds(std::chrono::seconds(installTimestamp));
    // An age of 47 hours gives day 1; an installation time in the future gives 0.
    _day = std::max(0, static_cast<int>(age / std::chrono::days(1)));
}

}
