/*
 * Describes a tree of nested records: `UserLogicTree` holds a node, the node holds a list of
 * variables, and constructing the tree from a message reads all three levels in turn.
 * `UserLogicResult` stands apart as a flat record. Each is read and written through `ApiRecord` by
 * its own `Fields`.
 */
#pragma once

#include "vessra/api/records/ApiRecord.h"

#include <optional>
#include <tuple>
#include <vector>

namespace Corvana::Vessra::Api
{

struct UserLogicVar : ApiRecord<UserLogicVar>
{
    OptionalText type;
    OptionalText name;
    int value = 0;
    int maxValue = 0;
    float condValue = 0;

    UserLogicVar(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields()
    {
        return std::tuple{Field("type", &UserLogicVar::type), Field("name", &UserLogicVar::name),
                          Field("value", &UserLogicVar::value), Field("maxValue", &UserLogicVar::maxValue),
                          Field("condValue", &UserLogicVar::condValue)};
    }
};

struct UserLogicNode : ApiRecord<UserLogicNode>
{
    int id = 0;
    int completion = 0;
    // A node read from a message without "vars" has an empty list here, while a node made from
    // null has no list at all. An absent item in the list still counts and gives a variable with
    // default values.
    std::optional<std::vector<UserLogicVar>> vars;

    UserLogicNode(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields()
    {
        return std::tuple{Field("id", &UserLogicNode::id), Field("completion", &UserLogicNode::completion),
                          Field("vars", &UserLogicNode::vars)};
    }
};

struct UserLogicTree : ApiRecord<UserLogicTree>
{
    int id = 0;
    // A tree message without "node" still gives a node, with id 0 and no `vars`. An item of `vars`
    // that is neither a record nor absent makes the tree's constructor throw `ConversionError`.
    std::optional<UserLogicNode> node;

    UserLogicTree(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields()
    {
        return std::tuple{Field("id", &UserLogicTree::id), Field("node", &UserLogicTree::node)};
    }
};

/// The shape of the raw results that come with the exit from a node.
struct UserLogicResult : ApiRecord<UserLogicResult>
{
    OptionalText name;
    OptionalText type;
    OptionalText stringID;
    VessraValue custom;
    int nodeID = 0;
    bool onFail = false;
    int itemID = 0;
    int value = 0;

    UserLogicResult(const VessraObjectPtr& data = nullptr) { ReadFrom(data); }
    static constexpr auto Fields()
    {
        return std::tuple{Field("name", &UserLogicResult::name),         Field("type", &UserLogicResult::type),
                          Field("stringID", &UserLogicResult::stringID), Field("custom", &UserLogicResult::custom),
                          Field("nodeID", &UserLogicResult::nodeID),     Field("onFail", &UserLogicResult::onFail),
                          Field("itemID", &UserLogicResult::itemID),     Field("value", &UserLogicResult::value)};
    }
};

}
