/*
 * The first press after Initialize starts the day's clock, unless today's tap is already stored,
 * and Check then sends an event for each threshold that has newly passed. The tap time and the
 * last threshold sent are kept in Preferences, so both carry over a restart.
 */
#include "monetization/analytics/attribution/internal/DailyUserLifetimeService.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/core/platform/AnyPress.h"
#include "engine/storage/Preferences.h"
#include "monetization/analytics/PropertyValues.h"
#include "monetization/analytics/attribution/AttributionTracker.h"

namespace Corvana::Framework::AttributionInternal
{

namespace
{
using Engine::Preferences;
using Engine::Time;

constexpr auto FIRST_TAP_KEY = "Analytics.Attribution.DailyFirstTapTimestamp";
constexpr auto LAST_SENT_KEY = "Analytics.Attribution.DailyUserLifetimeSentValue";
}

void DailyUserLifetimeService::Initialize()
{
    _dailyFirstTapTime = std::chrono::sys_seconds(std::chrono::seconds(Preferences::GetInt(FIRST_TAP_KEY)));
    Engine::Platform::OnAnyPress().Add(_listening, this, &DailyUserLifetimeService::OnFirstTap);
}

void DailyUserLifetimeService::OnFirstTap()
{
    // Stops listening before anything else, so one Initialize handles one press at most.
    _listening.Clear();
    if (TappedToday())
        return;
    _tracker.TrackEvent(_tracker.FirstTapToken());
    _dailyFirstTapTime = std::chrono::floor<std::chrono::seconds>(Time::UtcNow());
    Preferences::SetInt(FIRST_TAP_KEY, static_cast<int>(Time::UnixSeconds()));
    // A new day starts again from the lowest threshold.
    Preferences::SetInt(LAST_SENT_KEY, 0);
}

void DailyUserLifetimeService::Check()
{
    if (!TappedToday())
        return;
    const int elapsed = WholeSeconds(Time::UtcNow() - _dailyFirstTapTime);
    int lastSent = Preferences::GetInt(LAST_SENT_KEY);
    for (const auto& [threshold, token] : _tracker.DailyUserLifeTimeTokens())
    {
        // With thresholds 60, 300 and 600, last sent 60 and elapsed 400, only 300 is sent. As
        // lastSent moves on inside the loop, the thresholds must come in ascending order: 60 after
        // 300 would be skipped.
        if (threshold <= lastSent || threshold > elapsed)
            continue;
        _tracker.Logger().Log(Engine::Format("Daily lifetime of {0} s reached, last sent {1}, elapsed {2}", threshold,
                                             lastSent, elapsed));
        _tracker.SendEvent(token, nullptr, {});
        lastSent = threshold;
    }
    Preferences::SetInt(LAST_SENT_KEY, lastSent);
}

bool DailyUserLifetimeService::TappedToday() const
{
    using std::chrono::days;
    // Compares calendar days in UTC, not a span of 24 hours: a tap at 23:50 is no longer today's
    // at 00:10.
    return std::chrono::floor<days>(_dailyFirstTapTime) == std::chrono::floor<days>(Time::UtcNow());
}

}
