/*
 * Turns the JSON of the logic table into typed rows, working down through nested records.
 * `FromTableData` hands `ReadTree` to `LenientRecord::ReadTable`; `ReadTree` in turn hands
 * `ReadNode` to the reader of the node list, and `ReadNode` does the same with one function for
 * each of its four entry lists. The functions keep no state, so a row depends on its own record
 * alone.
 */
#include "vessra/api/logic/VessraTableLogicItem.h"

#include "vessra/api/tables/LenientRecord.h"

namespace Corvana::Vessra::Api
{

namespace
{

VessraTableLogicRawNodeRequire ReadRequire(const LenientRecord& record)
{
    // Designated initializers must follow the order in which the struct declares its members, so a
    // field moved in the header has to move here too.
    return {.type = record.Get<std::string>("type"),
            .name = record.Get<std::string>("name"),
            .itemID = record.Get<int>("itemID"),
            .operator_ = record.Get<std::string>("operator"),
            .value = record.Get<int>("value")};
}

VessraTableLogicRawNodeVar ReadVar(const LenientRecord& record)
{
    return {.type = record.Get<std::string>("type"),
            .name = record.Get<std::string>("name"),
            .operator_ = record.Get<std::string>("operator"),
            .value = record.Get<int>("value"),
            .condValue = record.Get<float>("condValue")};
}

VessraTableLogicRawNodeCheck ReadCheck(const LenientRecord& record)
{
    return {.type = record.Get<std::string>("type"),
            .name = record.Get<std::string>("name"),
            .operator_ = record.Get<std::string>("operator"),
            .value = record.Get<int>("value")};
}

VessraTableLogicRawNodeResult ReadResult(const LenientRecord& record)
{
    return {.type = record.Get<std::string>("type"),
            .name = record.Get<std::string>("name"),
            .stringID = record.Get<std::string>("stringID"),
            .value = record.Get<int>("value"),
            .itemID = record.Get<int>("itemID"),
            .amount = record.Get<int>("amount"),
            .custom = record.Get<std::string>("custom"),
            .nodeID = record.Get<int>("nodeID"),
            .onFail = record.Get<bool>("onFail")};
}

VessraTableLogicNode ReadNode(const LenientRecord& record)
{
    return {.id = record.Get<int>("id"),
            .name = record.Get<std::string>("name"),
            .stringID = record.Get<std::string>("stringID"),
            .note = record.Get<std::string>("note"),
            .hasConfirm = record.Get<bool>("hasConfirm"),
            .canClientFail = record.Get<bool>("canClientFail"),
            .sendProgress = record.Get<bool>("sendProgress"),
            .requires_ = record.Records("requires", ReadRequire),
            .vars = record.Records("vars", ReadVar),
            .checks = record.Records("checks", ReadCheck),
            .results = record.Records("results", ReadResult)};
}

VessraTableLogicItem ReadTree(const LenientRecord& record)
{
    // The row is filled by assignment because `VessraTableLogicItem` has a base class, and
    // designated initializers can't name a base's members such as `id`.
    VessraTableLogicItem row;
    row.id = record.Get<int>("id");
    row.name = record.Get<std::string>("name");
    row.stringID = record.Get<std::string>("stringID");
    row.entryNodeID = record.Get<int>("entryNodeID");
    row.parentID = record.Get<int>("parentID");
    row.tags = record.Values<std::string>("tags");
    // Drops every empty tag and keeps the order of the rest: "a", "", "b" becomes "a", "b".
    // Repeated tags stay.
    std::erase(row.tags, "");
    row.nodes = record.Records("nodes", ReadNode);
    return row;
}

}

std::optional<VessraTableLogicItemsWrapper> VessraTableLogicItemsWrapper::FromTableData(const Engine::Json& tableData)
{
    // The result is passed on as it is, so an empty optional comes from `ReadTable` and not from
    // `ReadTree`.
    return LenientRecord::ReadTable<VessraTableLogicItemsWrapper>(tableData, ReadTree);
}

}
