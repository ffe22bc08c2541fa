/*
 * Turns raw table records into the classes that their tags call for. Each `From` compares
 * `raw.type` with the tags of its family and passes the record to `Make`, which builds a new
 * object and copies the fields that both structs have. A new kind of entry needs a tag, a struct
 * and a branch here; without the branch its records come out as null.
 */
#include "vessra/api/logic/LogicEntries.h"

namespace Corvana::Vessra::Api
{

namespace
{

/// A typed entry with every field that it has in common with the raw one.
template <typename Typed, typename Raw>
std::shared_ptr<Typed> Make(const Raw& raw)
{
    auto typed = std::make_shared<Typed>();
    typed->type = raw.type;
    // The requires-expression only asks whether the assignment would compile, and the branch is
    // discarded where one side lacks the field. A field renamed in just one of the structs is
    // therefore dropped without an error, and a new field needs its own pair of lines here.
    if constexpr (requires { typed->name = raw.name; })
        typed->name = raw.name;
    if constexpr (requires { typed->value = raw.value; })
        typed->value = raw.value;
    if constexpr (requires { typed->operator_ = raw.operator_; })
        typed->operator_ = raw.operator_;
    if constexpr (requires { typed->itemID = raw.itemID; })
        typed->itemID = raw.itemID;
    if constexpr (requires { typed->amount = raw.amount; })
        typed->amount = raw.amount;
    if constexpr (requires { typed->stringID = raw.stringID; })
        typed->stringID = raw.stringID;
    if constexpr (requires { typed->custom = raw.custom; })
        typed->custom = raw.custom;
    if constexpr (requires { typed->onFail = raw.onFail; })
        typed->onFail = raw.onFail;
    if constexpr (requires { typed->nodeID = raw.nodeID; })
        typed->nodeID = raw.nodeID;
    if constexpr (requires { typed->condValue = raw.condValue; })
        typed->condValue = raw.condValue;
    return typed;
}

// Variable classes inherit `name`, so `Make` alone would carry over the name of the check. It is
// emptied because timers are reported without a name: a "timer" check with the name "wait" and the
// value 30 becomes a variable with the value 30 and an empty name.
template <typename Typed>
auto MakeNameless(const VessraTableLogicRawNodeCheck& check)
{
    auto typed = Make<Typed>(check);
    typed->name.clear();
    return typed;
}

}

std::shared_ptr<VessraTableLogicNodeCheck> VessraTableLogicNodeCheck::From(const VessraTableLogicRawNodeCheck& raw)
{
    if (raw.type == TYPE_COUNTER)
        return Make<VessraTableLogicNodeCheckCounter>(raw);
    if (raw.type == TYPE_COND_COUNTER)
        return Make<VessraTableLogicNodeCheckCondCounter>(raw);
    if (raw.type == TYPE_RELATIVE)
        return Make<VessraTableLogicNodeCheckRelative>(raw);
    if (raw.type == TYPE_CLIENT)
        return Make<VessraTableLogicNodeCheckClient>(raw);
    if (raw.type == TYPE_ATTR)
        return Make<VessraTableLogicNodeCheckAttr>(raw);
    if (raw.type == TYPE_TIMER)
        return Make<VessraTableLogicNodeCheckTimer>(raw);
    if (raw.type == TYPE_TIMEOUT)
        return Make<VessraTableLogicNodeCheckTimeout>(raw);
    if (raw.type == TYPE_PAYMENT_ITEM_STRING_ID)
        return Make<VessraTableLogicNodeCheckPaymentItemStringID>(raw);
    return nullptr;
}

std::shared_ptr<VessraTableLogicNodeRequire> VessraTableLogicNodeRequire::From(
    const VessraTableLogicRawNodeRequire& raw)
{
    if (raw.type == TYPE_ATTR)
        return Make<VessraTableLogicNodeRequireAttr>(raw);
    if (raw.type == TYPE_ITEM)
        return Make<VessraTableLogicNodeRequireItem>(raw);
    return nullptr;
}

std::shared_ptr<VessraTableLogicNodeResult> VessraTableLogicNodeResult::From(const VessraTableLogicRawNodeResult& raw)
{
    // Tags are compared whole, so "attr" does not catch "attrSet" and the order of the tests does
    // not matter.
    if (raw.type == TYPE_ATTR)
        return Make<VessraTableLogicNodeResultAttr>(raw);
    if (raw.type == TYPE_ATTR_SET)
        return Make<VessraTableLogicNodeResultAttrSet>(raw);
    if (raw.type == TYPE_BADGE)
        return Make<VessraTableLogicNodeResultBadge>(raw);
    if (raw.type == TYPE_ITEM)
        return Make<VessraTableLogicNodeResultItem>(raw);
    if (raw.type == TYPE_ACTION)
        return Make<VessraTableLogicNodeResultAction>(raw);
    if (raw.type == TYPE_EXIT_TREE)
        return Make<VessraTableLogicNodeResultExitTree>(raw);
    if (raw.type == TYPE_NODE)
        return Make<VessraTableLogicNodeResultNode>(raw);
    return nullptr;
}

std::shared_ptr<VessraTableLogicNodeVar> VessraTableLogicNodeVar::From(const VessraTableLogicRawNodeVar& raw)
{
    if (raw.type == TYPE_ATTR)
        return Make<VessraTableLogicNodeVarAttr>(raw);
    if (raw.type == TYPE_CLIENT)
        return Make<VessraTableLogicNodeVarClient>(raw);
    if (raw.type == TYPE_COUNTER)
        return Make<VessraTableLogicNodeVarCounter>(raw);
    if (raw.type == TYPE_COND_COUNTER)
        return Make<VessraTableLogicNodeVarCondCounter>(raw);
    return nullptr;
}

// Makes a variable that stands for one of the node's checks. Only four check tags have such a
// class: a counter, condCounter, client or attr check gives null, which `LogicNode::AddVar` stores
// as a variable without table data.
std::shared_ptr<VessraTableLogicNodeVar> VessraTableLogicNodeVar::From(const VessraTableLogicRawNodeCheck& raw)
{
    if (raw.type == TYPE_RELATIVE)
        return Make<VessraTableLogicNodeVarCheckRelative>(raw);
    if (raw.type == TYPE_TIMER)
        return MakeNameless<VessraTableLogicNodeVarTimer>(raw);
    if (raw.type == TYPE_TIMEOUT)
        return MakeNameless<VessraTableLogicNodeVarTimeout>(raw);
    if (raw.type == TYPE_PAYMENT_ITEM_STRING_ID)
        return Make<VessraTableLogicNodeVarPaymentItemStringID>(raw);
    return nullptr;
}

}
