/*
 * Joins one reported node with its table rows. The constructor finds the rows by `id`, sets the
 * timer from the node's checks and then reads the reported variables, each matched to a declared
 * variable by name or else to a check by type. Without a table row it logs an error and leaves
 * `vars` and the timer unset. Later reports reach a held node through `CopyVars`, which refreshes
 * the timer as well.
 */
#include "vessra/api/logic/LogicNode.h"

#include "vessra/core/services/VessraServices.h"

#include <algorithm>

namespace Corvana::Vessra::Api
{

std::optional<std::string> VessraLogicNodeVar::name() const
{
    return var ? std::optional(var->name) : std::nullopt;
}

float VessraLogicNodeVar::condValue() const
{
    // The cast also gives null when `var` is null, so such a variable has a condition value of 0.
    const auto* counter = dynamic_cast<const VessraTableLogicNodeVarCondCounter*>(var.get());
    return counter ? counter->condValue : 0;
}

LogicNode::LogicNode(const VessraObject& data, const VessraTable<VessraTableLogicItem>& logicTable)
    : id(data.SafeGetValue("id", 0))
{
    FindRows(logicTable);
    if (!node)
    {
        VessraServices::LogService().GetLogger("LogicNode")->LogError("Table node not found. id = {0}", id);
        return;
    }

    // The table gives a timer's whole length, and a reported variable then what is left of it.
    for (const auto& check : node->checks)
        RefreshTimerVar(check.type, check.value);
    if (const VessraListPtr reported = data["vars"].List())
    {
        // Set even for an empty list, which `CopyVars` takes over, while a report without a list
        // leaves the old variables in place.
        vars.emplace();
        for (const VessraValue& element : *reported)
            if (const auto record = TypeConverter::Convert<VessraObjectPtr>(element))
                AddVar(*record);
    }
}

std::optional<std::string> LogicNode::name() const
{
    return node ? std::optional(node->name) : std::nullopt;
}

std::optional<std::string> LogicNode::stringID() const
{
    return node ? std::optional(node->stringID) : std::nullopt;
}

bool LogicNode::HasCheckType(std::string_view checkType) const
{
    return FindCheck(checkType) != nullptr;
}

bool LogicNode::HasCheckName(std::string_view checkName) const
{
    return node && std::ranges::any_of(node->checks, [&](const auto& check) { return check.name == checkName; });
}

std::optional<std::string> LogicNode::GetPurchaseProductSku() const
{
    const auto* check = FindCheck(VessraTableLogicNodeCheck::TYPE_PAYMENT_ITEM_STRING_ID);
    return check ? std::optional(check->name) : std::nullopt;
}

void LogicNode::CopyVars(const LogicNode& source)
{
    if (!source.vars)
        return;
    vars = source.vars;
    // The copied values include the time left, so `timeleft` has to follow: held at 12 with a
    // timer reported at 45, it becomes 45. Without a timer among the variables it keeps its value.
    for (const VessraLogicNodeVar& variable : *vars)
        if (variable.var)
            RefreshTimerVar(variable.var->type, variable.value);
}

bool LogicNode::RefreshTimerVar(std::string_view varType, int varValue)
{
    if (varType != VessraTableLogicNodeVar::TYPE_TIMEOUT && varType != VessraTableLogicNodeVar::TYPE_TIMER)
        return false;
    timeleft = varValue;
    isTimeout = varType == VessraTableLogicNodeVar::TYPE_TIMEOUT;
    return true;
}

void LogicNode::FindRows(const VessraTable<VessraTableLogicItem>& logicTable)
{
    for (const auto& [treeId, row] : logicTable)
    {
        const auto found = std::ranges::find(row.nodes, id, &VessraTableLogicNode::id);
        if (found == row.nodes.end())
            continue;
        tree = std::make_shared<VessraTableLogicItem>(row);
        // Points into the copy held by `tree`, at the index found in the table's row, and so stays
        // valid for as long as `tree` lives. Pointing at `*found` would tie it to the table.
        node = &tree->nodes[found - row.nodes.begin()];
        return;
    }
}

// Needs `node` and `vars` to be set, as the constructor ensures. A variable that matches neither a
// declared name nor a check's type is dropped.
void LogicNode::AddVar(const VessraObject& reported)
{
    const int value = reported.SafeGetValue("value", 0);
    const int maxValue = reported.SafeGetValue("maxValue", 0);
    const std::string varName = reported.SafeGetString("name");
    const std::string type = reported.SafeGetString("type");

    // Timers are reported without a name, and must not be taken for a table variable that lacks one.
    const auto declared = std::ranges::find(node->vars, varName, &VessraTableLogicRawNodeVar::name);
    if (!varName.empty() && declared != node->vars.end())
        vars->push_back({VessraTableLogicNodeVar::From(*declared), value, maxValue});
    else if (const auto* check = type.empty() ? nullptr : FindCheck(type))
    {
        vars->push_back({VessraTableLogicNodeVar::From(*check), value, maxValue});
        // Replaces the whole length set from the checks: a 60-second timer reported with 45 left
        // ends at 45.
        RefreshTimerVar(type, value);
    }
}

// Gives the first check of the type, as a pointer into the rows that `tree` owns.
const VessraTableLogicRawNodeCheck* LogicNode::FindCheck(std::string_view type) const
{
    if (!node)
        return nullptr;
    const auto found = std::ranges::find(node->checks, type, &VessraTableLogicRawNodeCheck::type);
    return found == node->checks.end() ? nullptr : &*found;
}

}
