/*
 * Joins an entry of a graph reply with its table row and its state; a missing state record becomes
 * a default `LogicGraphState` instead of failing the entry.
 */
#include "vessra/api/graph/LogicGraphParser.h"

namespace Corvana::Vessra::Api
{

std::optional<LogicGraph> LogicGraphParser::TryParse(const VessraObject& data) const
{
    const int id = data.SafeGetValue("id", 0);
    const VessraTableGraphsItem* row = _table[id];
    if (!row)
        return std::nullopt;
    // The row is copied, so the graph does not depend on the table's own row.
    return LogicGraph{id, std::make_shared<VessraTableGraphsItem>(*row),
                      TryParseGraphStete(data["state"].Record()).value_or(LogicGraphState())};
}

std::optional<LogicGraphState> LogicGraphParser::TryParseGraphStete(const VessraObjectPtr& data)
{
    if (!data)
        return std::nullopt;
    return LogicGraphState{data->SafeGetValue("nodeID", 0), data->SafeGetString("errorCode"), (*data)["vars"].Record()};
}

}
