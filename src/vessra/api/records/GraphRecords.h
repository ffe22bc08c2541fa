/*
 * Reads a graph with its nested state from a message, each record through its own `Fields`.
 */
#pragma once

#include "vessra/api/records/ApiRecord.h"

#include <optional>
#include <tuple>

namespace Corvana::Vessra::Api
{

struct UserGraphState : ApiRecord<UserGraphState>
{
    int nodeID = 0;
    VessraValue vars;
    OptionalText errorCode;

    UserGraphState(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields()
    {
        return std::tuple{Field("nodeID", &UserGraphState::nodeID), Field("vars", &UserGraphState::vars),
                          Field("errorCode", &UserGraphState::errorCode)};
    }
};

struct UserGraph : ApiRecord<UserGraph>
{
    int id = 0;
    /* After reading, empty only if the graph was made from null: a message with "id" 4 and no
       "state" still gives a state, whose `nodeID` is 0. */
    std::optional<UserGraphState> state;

    UserGraph(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields()
    {
        return std::tuple{Field("id", &UserGraph::id), Field("state", &UserGraph::state)};
    }
};

}
