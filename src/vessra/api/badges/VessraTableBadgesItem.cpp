/*
 * Turns the badges table's JSON into typed rows by two separate routes. FromTableData reads
 * leniently, handing each badge to ReadBadge, which uses ReadLevel for the nested levels; the
 * ReadMembers methods fill the same structs from a TableRecord. A new field therefore has to be
 * read on both routes.
 */
#include "vessra/api/badges/VessraTableBadgesItem.h"

#include "vessra/api/tables/LenientRecord.h"

namespace Corvana::Vessra::Api
{

namespace
{

VessraTableBadgeLevel ReadLevel(const LenientRecord& record)
{
    return {.id = record.Get<int>("id"), .name = record.Get<std::string>("name"), .target = record.Get<int>("target")};
}

VessraTableBadgesItem ReadBadge(const LenientRecord& record)
{
    VessraTableBadgesItem row;
    row.id = record.Get<int>("id");
    row.name = record.Get<std::string>("name");
    row.stringID = record.Get<std::string>("stringID");
    row.isDown = record.Get<bool>("isDown");
    row.start = record.Get<int>("start");
    // A skipped element leaves no gap: an object, the number 5 and another object give two levels,
    // so an index into `levels` need not match the position in the JSON.
    if (const Engine::Json& levels = record["levels"]; levels.is_array())
        for (const Engine::Json& level : levels)
            if (level.is_object())
                row.levels.push_back(ReadLevel(LenientRecord(level)));
    return row;
}

}

void VessraTableBadgeLevel::ReadMembers(const TableRecord& record)
{
    record.Read("name", name);
    record.Read("target", target);
}

void VessraTableBadgesItem::ReadMembers(const TableRecord& record)
{
    record.Read("stringID", stringID);
    record.Read("name", name);
    record.Read("isDown", isDown);
    record.Read("start", start);
    record.Read("levels", levels);
}

std::optional<VessraTableBadgesItemsWrapper> VessraTableBadgesItemsWrapper::FromTableData(const Engine::Json& tableData)
{
    return LenientRecord::ReadTable<VessraTableBadgesItemsWrapper>(tableData, ReadBadge);
}

}
