#pragma once

#include "engine/core/Time.h"
#include "vessra/api/calendar/VessraTableCalendarItem.h"
#include "vessra/api/context/TimeZoneInfo.h"
#include "vessra/services/tables/VessraTable.h"

#include <string_view>
#include <vector>

namespace Corvana::Vessra::Api
{

/// Tells from the calendar table and the clock which events and stages are on, and for how long. Events and stages are
/// named by their `stringID`; one that does not exist is simply not active. The pointers are the table's own.
class CalendarManager
{
public:
    using Item = VessraTableCalendarItem;
    using Stage = VessraTableCalendarItemStage;

    CalendarManager(const VessraTable<Item>& calendarTable, TimeZoneInfo serverTimeZone);

    const TimeZoneInfo& ServerTimeZone() const { return _serverTimeZone; }

    const Item* GetItem(std::string_view eventID) const;
    bool IsEventActive(std::string_view eventID) const;
    std::vector<const Item*> GetActiveEvents() const;

    bool IsEventStageActive(std::string_view eventID, std::string_view stageID) const;
    /// Looks only at the stage's own schedule, not at whether the event is running.
    bool IsEventStageActive(const Item* item, const Stage* stage) const;
    const Stage* GetActiveEventStage(std::string_view eventID) const;

    /// Zero before the start, negative after the end, and `Seconds::max()` for an event that has none.
    Engine::Seconds GetEvetTimeLeft(std::string_view eventID) const;
    /// For a weekly stage, the time to the end of its run of consecutive days; for any other, that of its event.
    Engine::Seconds GetEvetStageTimeLeft(std::string_view eventID, std::string_view stageID) const;

    void Dispose() { _calendarTable = nullptr; }

private:
    const Item* RunningEvent(std::string_view eventID) const;
    TimeZoneInfo::LocalTime LocalNow() const;

    const VessraTable<Item>* _calendarTable;
    const TimeZoneInfo _serverTimeZone;
};

}
