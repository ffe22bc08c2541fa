#pragma once

#include "vessra/core/message/VessraObject.h"
#include "vessra/services/tables/VessraTableItem.h"
#include "vessra/services/tables/VessraTableParser.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// A recurring stretch of an event. Hours and days are those of the server's time zone.
struct VessraTableCalendarItemStage
{
    int id = 0;
    std::string name;
    std::string stringID;
    int minHour = 0;
    int maxHour = 0;                 ///< The hour at which the window closes; 0 or less for midnight.
    std::string repeatType;          ///< "day", "week" or "month"; with any other the stage recurs daily.
    int repeatNumber = 0;            ///< Every so many periods.
    std::vector<int> repeatWeekDays; ///< 1 is Monday.
    int repeatMonthDay = 0;
    VessraObjectPtr data;
};

struct VessraTableCalendarItemsWrapper;

/// A time-limited event. Its dates are Unix seconds.
struct VessraTableCalendarItem : VessraTableItem
{
    using Wrapper = VessraTableCalendarItemsWrapper;

    std::string name;
    std::string stringID;
    int startDate = 0;
    int endDate = 0;
    bool isInfinite = false;
    VessraObjectPtr data;
    std::vector<VessraTableCalendarItemStage> stages;
};

struct VessraTableCalendarItemsWrapper : VessraTableItemsListWrapper<VessraTableCalendarItem>
{
    static std::optional<VessraTableCalendarItemsWrapper> FromTableData(const Engine::Json& tableData);
};

}
