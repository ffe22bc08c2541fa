/*
 * Declares four families of data classes, for checks, requirements, results and variables, each
 * under a polymorphic base that keeps the raw tag in `type`. The base holds what its whole family
 * shares, and a reader reaches the rest by casting down. Derivation also serves to pass fields on,
 * so a cast can match more than one tag: an attr check is a relative check and a counter check as
 * well. Where that matters, compare `type` or test for the most derived class first.
 */
#pragma once

#include "vessra/api/logic/VessraTableLogicItem.h"

#include <memory>
#include <string>
#include <string_view>

// The entries of a logic node, typed by their tag. `From` makes the class that a raw entry's tag calls for, and gives
// null for a tag that it does not know.

namespace Corvana::Vessra::Api
{

/// What a node waits for.
struct VessraTableLogicNodeCheck
{
    static constexpr std::string_view TYPE_ATTR = "attr";
    static constexpr std::string_view TYPE_CLIENT = "client";
    static constexpr std::string_view TYPE_RELATIVE = "relative";
    static constexpr std::string_view TYPE_COUNTER = "counter";
    static constexpr std::string_view TYPE_COND_COUNTER = "condCounter";
    static constexpr std::string_view TYPE_TIMER = "timer";
    static constexpr std::string_view TYPE_TIMEOUT = "timeout";
    static constexpr std::string_view TYPE_PAYMENT_ITEM_STRING_ID = "paymentItemStringID";

    static std::shared_ptr<VessraTableLogicNodeCheck> From(const VessraTableLogicRawNodeCheck& raw);
    // Makes the family polymorphic, which a dynamic_cast from the base needs.
    virtual ~VessraTableLogicNodeCheck() = default;

    std::string type;
};

struct VessraTableLogicNodeCheckCounter : VessraTableLogicNodeCheck
{
    std::string name;
    int value = 0;
};

struct VessraTableLogicNodeCheckCondCounter : VessraTableLogicNodeCheckCounter
{
};

struct VessraTableLogicNodeCheckRelative : VessraTableLogicNodeCheckCounter
{
    std::string operator_;
};

struct VessraTableLogicNodeCheckClient : VessraTableLogicNodeCheckRelative
{
};

struct VessraTableLogicNodeCheckAttr : VessraTableLogicNodeCheckRelative
{
};

// Has no `name`, so a name in the raw check is not carried over.
struct VessraTableLogicNodeCheckTimer : VessraTableLogicNodeCheck
{
    int value = 0;
};

struct VessraTableLogicNodeCheckTimeout : VessraTableLogicNodeCheckTimer
{
};

struct VessraTableLogicNodeCheckPaymentItemStringID : VessraTableLogicNodeCheck
{
    // The product's SKU: `LogicNode::GetPurchaseProductSku` returns the same field of the raw
    // check.
    std::string name;
};

/// What a player needs to enter a node.
struct VessraTableLogicNodeRequire
{
    static constexpr std::string_view TYPE_ATTR = "attr";
    static constexpr std::string_view TYPE_ITEM = "item";

    static std::shared_ptr<VessraTableLogicNodeRequire> From(const VessraTableLogicRawNodeRequire& raw);
    virtual ~VessraTableLogicNodeRequire() = default;

    std::string type;
    // Both kinds of requirement have an operator and a value, so these can be read without a cast.
    std::string operator_;
    int value = 0;
};

struct VessraTableLogicNodeRequireAttr : VessraTableLogicNodeRequire
{
    std::string name;
};

struct VessraTableLogicNodeRequireItem : VessraTableLogicNodeRequire
{
    int itemID = 0;
};

/// What leaving a node brings about.
struct VessraTableLogicNodeResult
{
    static constexpr std::string_view TYPE_ATTR = "attr";
    static constexpr std::string_view TYPE_ATTR_SET = "attrSet";
    static constexpr std::string_view TYPE_BADGE = "badge";
    static constexpr std::string_view TYPE_ITEM = "item";
    static constexpr std::string_view TYPE_ACTION = "action";
    static constexpr std::string_view TYPE_NODE = "node";
    static constexpr std::string_view TYPE_EXIT_TREE = "exitTree";

    static std::shared_ptr<VessraTableLogicNodeResult> From(const VessraTableLogicRawNodeResult& raw);
    virtual ~VessraTableLogicNodeResult() = default;

    std::string type;
};

struct VessraTableLogicNodeResultAttr : VessraTableLogicNodeResult
{
    std::string name;
    int value = 0;
};

// Has the same fields as the attr result and passes a cast to it, so code that treats the two
// differently must test for this class first.
struct VessraTableLogicNodeResultAttrSet : VessraTableLogicNodeResultAttr
{
};

struct VessraTableLogicNodeResultBadge : VessraTableLogicNodeResult
{
    int itemID = 0;
    // A badge has its number in `value` and an item in `amount`; `Make` copies by field name and
    // does not turn one into the other.
    int value = 0;
};

struct VessraTableLogicNodeResultItem : VessraTableLogicNodeResult
{
    int itemID = 0;
    int amount = 0;
};

struct VessraTableLogicNodeResultAction : VessraTableLogicNodeResult
{
    std::string stringID;
    std::string custom;
};

struct VessraTableLogicNodeResultExitTree : VessraTableLogicNodeResult
{
    bool onFail = false;
};

// Takes `onFail` from the exit result, so a cast to that class matches a node result too.
struct VessraTableLogicNodeResultNode : VessraTableLogicNodeResultExitTree
{
    int nodeID = 0;
};

/// What a node keeps count of.
struct VessraTableLogicNodeVar
{
    static constexpr std::string_view TYPE_ATTR = "attr";
    static constexpr std::string_view TYPE_CLIENT = "client";
    static constexpr std::string_view TYPE_COUNTER = "counter";
    static constexpr std::string_view TYPE_COND_COUNTER = "condCounter";
    // This tag and those below are matched by the `From` for checks, the four above by the `From`
    // for declared variables.
    static constexpr std::string_view TYPE_RELATIVE = "relative";
    static constexpr std::string_view TYPE_TIMER = "timer";
    static constexpr std::string_view TYPE_TIMEOUT = "timeout";
    static constexpr std::string_view TYPE_PAYMENT_ITEM_STRING_ID = "paymentItemStringID";

    static std::shared_ptr<VessraTableLogicNodeVar> From(const VessraTableLogicRawNodeVar& raw);
    static std::shared_ptr<VessraTableLogicNodeVar> From(const VessraTableLogicRawNodeCheck& raw);
    virtual ~VessraTableLogicNodeVar() = default;

    std::string type;
    // Empty for timers and timeouts.
    std::string name;
};

struct VessraTableLogicNodeVarAttr : VessraTableLogicNodeVar
{
};

struct VessraTableLogicNodeVarClient : VessraTableLogicNodeVar
{
    int value = 0;
};

struct VessraTableLogicNodeVarCounter : VessraTableLogicNodeVar
{
};

struct VessraTableLogicNodeVarCondCounter : VessraTableLogicNodeVar
{
    std::string operator_;
    // Read through `VessraLogicNodeVar::condValue`, which gives 0 for other kinds of variable.
    float condValue = 0;
};

struct VessraTableLogicNodeVarCheckRelative : VessraTableLogicNodeVar
{
    std::string operator_;
    int value = 0;
};

struct VessraTableLogicNodeVarTimer : VessraTableLogicNodeVar
{
    // The whole length from the table; the reported value is in `VessraLogicNodeVar::value`.
    int value = 0;
};

struct VessraTableLogicNodeVarTimeout : VessraTableLogicNodeVarTimer
{
};

// Keeps the check's name, unlike the timers, so a progress message can find it by name.
struct VessraTableLogicNodeVarPaymentItemStringID : VessraTableLogicNodeVar
{
};

}
