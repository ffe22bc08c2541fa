/*
 * Keeps the reported nodes in `_nodes`, with `_taggedNodes` as an index by tag to the same
 * objects. A `logic.get` reply is read into fresh nodes, which fill an empty map or are merged
 * into the held one, and then listeners are told. A progress message changes one variable in
 * place, while an exit, an increment or a timer that reaches zero leads to a forced `logic.get`.
 * Between replies a one-second timer, started by the first successful reply, counts the nodes'
 * timers down.
 */
#include "vessra/api/logic/LogicManager.h"

#include "engine/core/Errors.h"

#include <algorithm>
#include <string>

namespace Corvana::Vessra::Api
{

LogicManager::LogicManager(VessraCommunicator& communicator, RequestFactoryMethod requestFactory,
                           const VessraTable<VessraTableLogicItem>& logicTable)
    : AbstractVessraApiModuleManagerWithTable(communicator, std::move(requestFactory), &logicTable),
      _logicTable(&logicTable), _secondsTimer(Engine::Seconds(1), [this] { CountDown(); })
{
}

LogicNodePtr LogicManager::GetNodeById(int id) const
{
    const LogicNodePtr* node = _nodes.Find(id);
    return node ? *node : nullptr;
}

LogicNodePtr LogicManager::GetNodeByTreeId(int id) const
{
    return FindNode([&](const LogicNode& node) { return node.tree && node.tree->id == id; });
}

LogicNodePtr LogicManager::GetNodeByName(std::string_view name) const
{
    // A node without a table row has an empty optional for a name, which equals no string, not
    // even an empty one.
    return FindNode([&](const LogicNode& node) { return node.name() == name; });
}

LogicNodePtr LogicManager::GetNodeByTreeStringID(std::string_view stringID) const
{
    return FindNode([&](const LogicNode& node) { return node.tree && node.tree->stringID == stringID; });
}

LogicNodePtr LogicManager::GetNodeByTag(std::string_view tag) const
{
    const auto found = _taggedNodes.find(tag);
    return found == _taggedNodes.end() ? nullptr : found->second;
}

void LogicManager::RequestLogicGet(bool force)
{
    const Engine::Seconds now = Engine::Time::Real() - _refTime;
    // Compares with the stored time: if that is 40 s, an unforced call at 65 s is dropped and one
    // at 70 s is sent. A forced call skips the test but is stamped all the same.
    if (!force && now - _updateRequestedTime < UpdateMinTimeout)
        return;
    _updateRequestedTime = now;
    Send("logic.get", _logicGetRequestParameters);
}

void LogicManager::IncVar(const LogicNodePtr& node, const std::string& name)
{
    // Zero stands for no tree, and the other overload then leaves `treeID` out of the message.
    IncVar(name, node && node->tree ? node->tree->id : 0);
}

void LogicManager::IncVar(const std::string& name, int treeId)
{
    const auto data = VessraObject::Make({{"name", name}});
    if (treeId != 0)
        data->Set("treeID", treeId);
    Send("logic.incVar", data);
    _updateRequestedTime = {};
}

void LogicManager::Dispose()
{
    // Ticks that are still being made up after this find `_nodes` empty and request nothing.
    _secondsTimer.Stop();
    AbstractVessraApiModuleManagerWithTable::Dispose();
    _logicTable = nullptr;
    _nodes.clear();
    _taggedNodes.clear();
}

void LogicManager::OnVessraMessageReceived(const std::string& messageType, const std::string& errorCode,
                                           const VessraObjectPtr& data, int)
{
    // The handlers share the signature of `OnLogicGet`, including parameters that some ignore, so
    // that one table can hold them. A message type without a row is ignored.
    static constexpr std::pair<std::string_view, decltype(&LogicManager::OnLogicGet)> HANDLERS[] = {
        {"logic.get", &LogicManager::OnLogicGet},
        {"logic.exitNode", &LogicManager::OnExitNode},
        {"logic.progress", &LogicManager::OnProgress},
        {"logic.incVar", &LogicManager::OnIncVar},
    };
    for (const auto& [type, handler] : HANDLERS)
        if (type == messageType)
            return ProcessMessage(messageType, errorCode, data, [&](const auto&, const auto& present) {
                // A reply without data says nothing about the trees, while an empty one says that none is active.
                (this->*handler)(errorCode, handler == &LogicManager::OnLogicGet ? data : present);
            });
}

void LogicManager::OnLogicGet(const std::string& errorCode, const VessraObjectPtr& data)
{
    _updateRequestedTime = {};
    if (!data || errorCode != "ok")
        return;

    // Read in full before anything is changed: if a node's constructor throws, the held nodes and
    // tags stay as they were.
    const std::vector<LogicNodePtr> reported = ReadNodes(*data);
    _taggedNodes.clear();
    if (_nodes.empty())
        Fill(reported);
    else if (Merge(reported))
        return RequestLogicGet(true);

    // Started first, since a listener may dispose the manager.
    if (!_secondsTimer.IsRunning())
        _secondsTimer.Start();
    LogicUpdated.Raise(_nodes);
}

void LogicManager::OnExitNode(const std::string&, const VessraObjectPtr& data)
{
    const Engine::Lifetime alive = GetLifetime();
    // Raised before the refresh, so that listeners can still look up the node that was left.
    ExitNode.Raise(GetNodeById(data->SafeGetValue("id", 0)), (*data)["results"].List());
    if (alive.IsAlive())
        RequestLogicGet(true);
}

void LogicManager::OnProgress(const std::string&, const VessraObjectPtr& data)
{
    const LogicNodePtr node = GetNodeById(data->SafeGetValue("id", 0));
    const std::string name = data->SafeGetString("name");
    // Timer variables have an empty name, so an empty name would match the first of them below.
    if (!node || !node->vars || name.empty())
        return;
    const auto variable = std::ranges::find(*node->vars, std::optional(name), &VessraLogicNodeVar::name);
    if (variable == node->vars->end())
        return;
    variable->value = data->SafeGetValue("value", 0);
    NodeProgress.Raise(node, *variable, data->SafeGetValue("oldValue", 0));
}

void LogicManager::OnIncVar(const std::string&, const VessraObjectPtr&)
{
    RequestLogicGet(true);
}

std::vector<LogicNodePtr> LogicManager::ReadNodes(const VessraObject& reply) const
{
    std::vector<LogicNodePtr> nodes;
    if (const VessraListPtr trees = reply["logic"].List())
        for (const VessraValue& tree : *trees)
            if (const VessraObjectPtr node = OrEmpty(tree.Record())["node"].Record())
                nodes.push_back(std::make_shared<LogicNode>(*node, *_logicTable));
    return nodes;
}

void LogicManager::Fill(const std::vector<LogicNodePtr>& reported)
{
    for (const LogicNodePtr& node : reported)
    {
        // A duplicate throws here, whereas `Merge` copies its variables onto the node already
        // held.
        if (!_nodes.try_emplace(node->id, node).second)
            throw Engine::ArgumentException("Node " + std::to_string(node->id) + " is reported twice");
        RegisterTags(node);
    }
}

// Held nodes 1 and 2 with 2 and 3 reported: 2 keeps its object and takes the new variables, 3 is
// added and 1 is erased.
bool LogicManager::Merge(const std::vector<LogicNodePtr>& reported)
{
    bool timerRanOut = false;
    for (const LogicNodePtr& node : reported)
    {
        if (node->id <= 0)
            continue;
        timerRanOut |= node->timeleft == 0;
        const auto [entry, isNew] = _nodes.try_emplace(node->id, node);
        if (!isNew)
            entry->second->CopyVars(*node);
        // Registers the held object, not the reported copy; otherwise a lookup by tag would give a
        // node that later updates do not reach.
        RegisterTags(entry->second);
    }
    for (auto entry = _nodes.begin(); entry != _nodes.end();)
    {
        const bool kept = std::ranges::find(reported, entry->first, &LogicNode::id) != reported.end();
        entry = kept ? entry + 1 : _nodes.erase(entry);
    }
    return timerRanOut;
}

void LogicManager::RegisterTags(const LogicNodePtr& node)
{
    // A tag that several nodes' trees share ends up with the node registered last.
    if (node->tree)
        for (const std::string& tag : node->tree->tags)
            _taggedNodes[tag] = node;
}

void LogicManager::CountDown()
{
    bool timerRanOut = false;
    // A timer at 1 drops to 0 and asks for a refresh once; at 0 it no longer passes the first
    // test, so later ticks do not ask again. Nodes without a timer stay at -1. Several timers that
    // end in the same tick share one request.
    for (const auto& [id, node] : _nodes)
        timerRanOut |= node->timeleft > 0 && --node->timeleft == 0;
    if (timerRanOut)
        RequestLogicGet(true);
}

LogicNodePtr LogicManager::FindNode(const std::function<bool(const LogicNode&)>& matches) const
{
    const auto found = std::ranges::find_if(_nodes, [&](const auto& entry) { return matches(*entry.second); });
    return found == _nodes.end() ? nullptr : found->second;
}

}
