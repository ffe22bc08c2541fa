#pragma once

#include "vessra/api/logic/LogicEntries.h"
#include "vessra/core/message/VessraObject.h"
#include "vessra/services/tables/VessraTable.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvana::Vessra::Api
{

/// One variable of the node at which the player stands.
struct VessraLogicNodeVar
{
    /// Null when the table's tag for it is unknown.
    std::shared_ptr<VessraTableLogicNodeVar> var;
    int value = 0;
    int maxValue = 0;

    std::optional<std::string> name() const;
    float condValue() const;
};

/// The node at which the player stands in one tree: what the server reports, joined with the table's rows.
struct LogicNode
{
    /// Throws `ConversionError` for a variable that is not a record.
    LogicNode(const VessraObject& data, const VessraTable<VessraTableLogicItem>& logicTable);

    int id = 0;
    /// Copies, which outlast a reload of the table. Both are null for a node that the table does not have.
    std::shared_ptr<const VessraTableLogicItem> tree;
    const VessraTableLogicNode* node = nullptr;
    std::optional<std::vector<VessraLogicNodeVar>> vars;
    /// Seconds; -1 for a node without a timer.
    int timeleft = -1;
    bool isTimeout = false;

    std::optional<std::string> name() const;
    std::optional<std::string> stringID() const;
    const std::vector<VessraTableLogicRawNodeResult>* results() const { return node ? &node->results : nullptr; }

    bool HasCheckType(std::string_view checkType) const;
    bool HasCheckName(std::string_view checkName) const;
    std::optional<std::string> GetPurchaseProductSku() const;

    /// Takes over the variables of a newer copy of this node.
    void CopyVars(const LogicNode& source);
    /// False, with nothing changed, unless `varType` is that of a timer.
    bool RefreshTimerVar(std::string_view varType, int varValue);

private:
    void FindRows(const VessraTable<VessraTableLogicItem>& logicTable);
    void AddVar(const VessraObject& reported);
    const VessraTableLogicRawNodeCheck* FindCheck(std::string_view type) const;
};

using LogicNodePtr = std::shared_ptr<LogicNode>;

}
