#pragma once

#include "vessra/api/graph/LogicGraph.h"
#include "vessra/services/tables/VessraTable.h"

#include <optional>

namespace Corvana::Vessra::Api
{

/// Reads the entries of a "graph.get" reply.
class LogicGraphParser
{
public:
    explicit LogicGraphParser(const VessraTable<VessraTableGraphsItem>& table) : _table(table) {}

    /// Nothing for a graph that the table does not have.
    std::optional<LogicGraph> TryParse(const VessraObject& data) const;
    static std::optional<LogicGraphState> TryParseGraphStete(const VessraObjectPtr& data);

private:
    const VessraTable<VessraTableGraphsItem>& _table;
};

}
