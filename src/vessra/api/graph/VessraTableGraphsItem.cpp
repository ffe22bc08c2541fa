/*
 * Fills graph rows along two separate paths: `FromTableData` hands a whole table to
 * `LenientRecord` with `ReadGraph` as its row reader, while the `ReadMembers` methods take one
 * record at a time. A new field has to be added to each path that is to carry it.
 */
#include "vessra/api/graph/VessraTableGraphsItem.h"

#include "vessra/api/tables/LenientRecord.h"

namespace Corvana::Vessra::Api
{

namespace
{

VessraTableGraphNode ReadNode(const LenientRecord& record)
{
    // Leaves `note`, `inputs` and `outputs` at their empty defaults.
    return {.id = record.Get<int>("id"), .type = record.Get<std::string>("type")};
}

VessraTableGraphsItem ReadGraph(const LenientRecord& record)
{
    VessraTableGraphsItem row;
    row.id = record.Get<int>("id");
    row.name = record.Get<std::string>("name");
    row.stringID = record.Get<std::string>("stringID");
    row.nodes = record.Records("nodes", ReadNode);
    return row;
}

}

void VessraTableGraphNode::ReadMembers(const TableRecord& record)
{
    record.Read("type", type);
    record.Read("note", note);
    record.Read("inputs", inputs);
    record.Read("outputs", outputs);
}

void VessraTableGraphsItem::ReadMembers(const TableRecord& record)
{
    record.Read("name", name);
    record.Read("stringID", stringID);
    record.Read("note", note);
    record.Read("nodes", nodes);
}

std::optional<VessraTableGraphsItemsWrapper> VessraTableGraphsItemsWrapper::FromTableData(const Engine::Json& tableData)
{
    return LenientRecord::ReadTable<VessraTableGraphsItemsWrapper>(tableData, ReadGraph);
}

}
