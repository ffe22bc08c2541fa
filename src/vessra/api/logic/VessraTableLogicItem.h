/*
 * Holds the rows of the logic table as plain data: a tree owns its nodes by value, and a node owns
 * its four lists of entries. Numbers start at zero and flags at false, so a default-made entry has
 * defined values. `FromTableData` leads from the JSON to the finished wrapper.
 */
#pragma once

#include "vessra/services/tables/VessraTableItem.h"
#include "vessra/services/tables/VessraTableParser.h"

#include <optional>
#include <string>
#include <vector>

// The logic table as its file has it: one row per tree. `LogicEntries.h` gives the raw entries their types.

namespace Corvana::Vessra::Api
{

struct VessraTableLogicRawNodeRequire
{
    std::string type;
    std::string name;
    int itemID = 0;
    // `operator` is a reserved word in C++, hence the trailing underscore; `requires_` below has
    // one for the same reason.
    std::string operator_;
    int value = 0;
};

struct VessraTableLogicRawNodeVar
{
    std::string type;
    std::string name;
    std::string operator_;
    int value = 0;
    float condValue = 0;
};

struct VessraTableLogicRawNodeCheck
{
    std::string type;
    std::string name;
    std::string operator_;
    int value = 0;
};

struct VessraTableLogicRawNodeResult
{
    std::string type;
    std::string name;
    std::string stringID;
    int value = 0;
    int itemID = 0;
    int amount = 0;
    std::string custom;
    int nodeID = 0;
    bool onFail = false;
};

struct VessraTableLogicNode
{
    int id = 0;
    std::string name;
    std::string stringID;
    std::string note;
    bool hasConfirm = false;
    bool canClientFail = false;
    bool sendProgress = false;
    std::vector<VessraTableLogicRawNodeRequire> requires_;
    std::vector<VessraTableLogicRawNodeVar> vars;
    std::vector<VessraTableLogicRawNodeCheck> checks;
    std::vector<VessraTableLogicRawNodeResult> results;
};

// Declared ahead because the item names its wrapper in an alias while the wrapper's base takes the
// item as a template argument.
struct VessraTableLogicItemsWrapper;

struct VessraTableLogicItem : VessraTableItem
{
    using Wrapper = VessraTableLogicItemsWrapper;

    std::string name;
    std::string stringID;
    std::vector<std::string> tags;
    int entryNodeID = 0;
    int parentID = 0;
    std::vector<VessraTableLogicNode> nodes;
};

struct VessraTableLogicItemsWrapper : VessraTableItemsListWrapper<VessraTableLogicItem>
{
    static std::optional<VessraTableLogicItemsWrapper> FromTableData(const Engine::Json& tableData);
};

}
