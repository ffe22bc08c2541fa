#pragma once

#include "vessra/api/graph/VessraTableGraphsItem.h"
#include "vessra/core/message/VessraObject.h"

#include <memory>
#include <string>

namespace Corvana::Vessra::Api
{

struct LogicGraphState
{
    /// The node at which the graph stands; 0 or less for none.
    int NodeID = 0;
    std::string Code;
    /// Shared by all copies of the graph; null when it has no variables.
    VessraObjectPtr Vars;
};

/// One of the player's logic graphs: what the server reports, joined with the table's row.
struct LogicGraph
{
    int ID = 0;
    std::shared_ptr<const VessraTableGraphsItem> TableItem;
    LogicGraphState State;
};

}
