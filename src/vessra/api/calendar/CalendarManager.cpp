/*
 * Answers questions about events by finding the row for a `stringID` and comparing its dates and
 * stage schedules with the current time. RunningEvent is the gate for the lookups by name, except
 * GetItem and GetEvetTimeLeft, and the IsEventStageActive overload that takes pointers applies a
 * stage's hours and repetition. Event dates are compared in Unix seconds, while hours, weekdays
 * and days of the month come from the server's local time. Nothing is cached, so the answers
 * follow the clock.
 */
#include "vessra/api/calendar/CalendarManager.h"

#include <algorithm>

namespace Corvana::Vessra::Api
{

using namespace std::chrono;
using Engine::Seconds;
using Engine::Time;
using Item = CalendarManager::Item;
using Stage = CalendarManager::Stage;

namespace
{

// Accepts a null item, so callers can pass on the result of RunningEvent untested.
const Stage* FindStage(const Item* item, std::string_view stageID)
{
    if (!item)
        return nullptr;
    const auto found = std::ranges::find(item->stages, stageID, &Stage::stringID);
    return found == item->stages.end() ? nullptr : &*found;
}

/// Whether a stage is on in a period, where period 0 is the one in which its event starts.
bool RecursIn(const Stage& stage, std::int64_t period)
{
    // With a `repeatNumber` of 3, periods 0, 3 and 6 are on: (3 + 1) % 3 is 1. Values up to 1 are
    // caught first, because nothing modulo 1 gives 1 and modulo 0 is undefined.
    return stage.repeatNumber <= 1 || (period + 1) % stage.repeatNumber == 1;
}

// Negative before the start. Dividing it by a week or a day gives the period number: 15 days is
// week 2, the third one.
seconds Age(const Item& item)
{
    return seconds(Time::UnixSeconds() - item.startDate);
}

/// How many days in a row a weekly stage is on, from `today` on; 0 when it is off today.
int DaysOnFrom(local_days today, const Item& item, const Stage& stage)
{
    if (!RecursIn(stage, Age(item) / weeks(1)))
        return 0;
    const int first = static_cast<int>(weekday(today).iso_encoding());
    int count = 0;
    // Relies on `repeatWeekDays` being in ascending order. On a Wednesday with days 3, 4 and 6,
    // the 3 and the 4 match but 6 is not 5, so the count is 2.
    for (auto day = std::ranges::find(stage.repeatWeekDays, first);
         day != stage.repeatWeekDays.end() && *day == first + count; ++day)
        ++count;
    return count;
}

}

CalendarManager::CalendarManager(const VessraTable<Item>& calendarTable, TimeZoneInfo serverTimeZone)
    : _calendarTable(&calendarTable), _serverTimeZone(std::move(serverTimeZone))
{
}

const Item* CalendarManager::GetItem(std::string_view eventID) const
{
    if (_calendarTable)
        for (const auto& [id, item] : *_calendarTable)
            if (item.stringID == eventID)
                return &item;
    return nullptr;
}

bool CalendarManager::IsEventActive(std::string_view eventID) const
{
    return RunningEvent(eventID) != nullptr;
}

std::vector<const Item*> CalendarManager::GetActiveEvents() const
{
    std::vector<const Item*> active;
    if (_calendarTable)
        for (const auto& [id, item] : *_calendarTable)
            if (IsEventActive(item.stringID))
                active.push_back(&item);
    return active;
}

bool CalendarManager::IsEventStageActive(std::string_view eventID, std::string_view stageID) const
{
    const Item* item = RunningEvent(eventID);
    return IsEventStageActive(item, FindStage(item, stageID));
}

bool CalendarManager::IsEventStageActive(const Item* item, const Stage* stage) const
{
    if (!item || !stage)
        return false;
    const auto now = LocalNow();
    const auto today = floor<days>(now);
    const auto hour = (now - today) / hours(1);
    // The closing hour is exclusive: 10 and 12 mean from 10:00 up to, but not including, 12:00.
    if (hour < stage->minHour || (stage->maxHour > 0 && hour >= stage->maxHour))
        return false;

    if (stage->repeatType == "day")
        return RecursIn(*stage, Age(*item) / days(1));
    if (stage->repeatType == "week")
        return DaysOnFrom(today, *item, *stage) > 0;
    if (stage->repeatType == "month")
    {
        // Both dates are in server time, so their months are comparable. Subtracting chrono months
        // wraps into 0 to 11: November to February is 3, a period that is on when `repeatNumber`
        // is 3.
        const year_month_day date(today);
        const year_month_day start(
            floor<days>(_serverTimeZone.ConvertTimeFromUtc(sys_seconds(seconds(item->startDate)))));
        // Months alone are subtracted, so the count begins again at each anniversary.
        return RecursIn(*stage, (date.month() - start.month()).count()) &&
               std::cmp_equal(static_cast<unsigned>(date.day()), stage->repeatMonthDay);
    }
    return true;
}

// When several stages are on at once, the first in the row's order wins.
const Stage* CalendarManager::GetActiveEventStage(std::string_view eventID) const
{
    if (const Item* item = RunningEvent(eventID))
        for (const Stage& stage : item->stages)
            if (IsEventStageActive(item, &stage))
                return &stage;
    return nullptr;
}

Seconds CalendarManager::GetEvetTimeLeft(std::string_view eventID) const
{
    const Item* item = GetItem(eventID);
    if (!item || item->startDate >= Time::UnixSeconds())
        return Seconds::zero();
    return item->isInfinite ? Seconds::max() : Seconds(item->endDate - Time::UnixSeconds());
}

Seconds CalendarManager::GetEvetStageTimeLeft(std::string_view eventID, std::string_view stageID) const
{
    const Item* item = RunningEvent(eventID);
    const Stage* stage = FindStage(item, stageID);
    // A null stage also covers an event that is not running, so `item` can be dereferenced below.
    if (!stage)
        return Seconds::zero();
    if (stage->repeatType != "week")
        return GetEvetTimeLeft(eventID);

    const auto now = LocalNow();
    const auto today = floor<days>(now);
    const int daysOn = DaysOnFrom(today, *item, *stage);
    // On a Wednesday at 18:00 with two days on, the run ends on Friday at 00:00, 30 hours away.
    return daysOn == 0 ? Seconds::zero() : today + days(daysOn) - now;
}

const Item* CalendarManager::RunningEvent(std::string_view eventID) const
{
    const Item* item = GetItem(eventID);
    const std::int64_t now = Time::UnixSeconds();
    // Both ends are exclusive: the event is not yet running in the second of `startDate`, and is
    // over in that of `endDate`.
    return item && item->startDate < now && (item->isInfinite || now < item->endDate) ? item : nullptr;
}

TimeZoneInfo::LocalTime CalendarManager::LocalNow() const
{
    return _serverTimeZone.ConvertTimeFromUtc(Time::UtcNow());
}

}
