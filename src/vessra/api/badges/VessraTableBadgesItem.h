#pragma once

#include "vessra/services/tables/VessraTableItem.h"
#include "vessra/services/tables/VessraTableParser.h"

#include <optional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

struct VessraTableBadgeLevel
{
    int id = 0;
    std::string name;
    int target = 0;

    void ReadMembers(const TableRecord& record);
};

/// One badge and its levels, as the badges table describes it.
struct VessraTableBadgesItem : VessraTableItem
{
    std::string stringID;
    std::string name;
    bool isDown = false;
    int start = 0;
    std::vector<VessraTableBadgeLevel> levels;

    void ReadMembers(const TableRecord& record);
};

struct VessraTableBadgesItemsWrapper : VessraTableItemsListWrapper<VessraTableBadgesItem>
{
    /// Unlike the general parser, by which tables are loaded, this skips a level that is not an object.
    static std::optional<VessraTableBadgesItemsWrapper> FromTableData(const Engine::Json& tableData);
};

}
