/*
 * Builds calendar rows from the table's JSON. FromTableData passes ReadEvent for the rows,
 * ReadEvent passes ReadStage for the nested stages, and both take their free-form `data` through
 * ReadData.
 */
#include "vessra/api/calendar/VessraTableCalendarItem.h"

#include "vessra/api/tables/LenientRecord.h"
#include "vessra/core/message/LibraryJSON.h"

namespace Corvana::Vessra::Api
{

namespace
{

// The pointer may be null, as it is in a default-made row, so test it before use.
VessraObjectPtr ReadData(const LenientRecord& record)
{
    return LibraryJSON::ToValue(record["data"]).Record();
}

VessraTableCalendarItemStage ReadStage(const LenientRecord& record)
{
    // Designated initializers must follow the order in which the struct declares its fields, so
    // reordering them there means reordering them here.
    return {.id = record.Get<int>("id"),
            .name = record.Get<std::string>("name"),
            .stringID = record.Get<std::string>("stringID"),
            .minHour = record.Get<int>("minHour"),
            .maxHour = record.Get<int>("maxHour"),
            .repeatType = record.Get<std::string>("repeatType"),
            .repeatNumber = record.Get<int>("repeatNumber"),
            .repeatWeekDays = record.Values<int>("repeatWeekDays"),
            .repeatMonthDay = record.Get<int>("repeatMonthDay"),
            .data = ReadData(record)};
}

VessraTableCalendarItem ReadEvent(const LenientRecord& record)
{
    // `id` belongs to the base struct, which designated initializers cannot name, so the fields
    // are assigned one by one.
    VessraTableCalendarItem row;
    row.id = record.Get<int>("id");
    row.name = record.Get<std::string>("name");
    row.stringID = record.Get<std::string>("stringID");
    row.startDate = record.Get<int>("startDate");
    row.endDate = record.Get<int>("endDate");
    row.isInfinite = record.Get<bool>("isInfinite");
    row.data = ReadData(record);
    row.stages = record.Records("stages", ReadStage);
    return row;
}

}

std::optional<VessraTableCalendarItemsWrapper> VessraTableCalendarItemsWrapper::FromTableData(
    const Engine::Json& tableData)
{
    return LenientRecord::ReadTable<VessraTableCalendarItemsWrapper>(tableData, ReadEvent);
}

}
