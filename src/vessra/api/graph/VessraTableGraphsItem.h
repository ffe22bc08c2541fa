#pragma once

#include "vessra/services/tables/VessraTableItem.h"
#include "vessra/services/tables/VessraTableParser.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

struct VessraTableGraphNode
{
    int id = 0;
    std::string type;
    std::string note;
    std::vector<int> inputs;
    std::vector<int> outputs;

    void ReadMembers(const TableRecord& record);
};

/// One logic graph, as the graphs table describes it.
struct VessraTableGraphsItem : VessraTableItem
{
    std::string name;
    std::string stringID;
    std::string note;
    std::vector<VessraTableGraphNode> nodes;

    void ReadMembers(const TableRecord& record);
};

struct VessraTableGraphsItemsWrapper : VessraTableItemsListWrapper<VessraTableGraphsItem>
{
    /// Reads names and types only. Tables are loaded by the general parser, which also reads notes and links.
    static std::optional<VessraTableGraphsItemsWrapper> FromTableData(const Engine::Json& tableData);
};

}
