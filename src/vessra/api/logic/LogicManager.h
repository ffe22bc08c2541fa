#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "vessra/api/logic/IntervalTimer.h"
#include "vessra/api/logic/LogicNode.h"
#include "vessra/services/modules/AbstractVessraApiModuleManagerWithTable.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Corvana::Vessra::Api
{

/// The client's copy of the player's logic trees, which are state machines that the backend runs: the node at which
/// each tree stands, with its variables and its timer. A node keeps its object for as long as the server reports it.
class LogicManager final : public AbstractVessraApiModuleManagerWithTable
{
public:
    using NodeMap = Engine::OrderedMap<int, LogicNodePtr>;

    /// The least time between two unforced requests while a reply is outstanding.
    static constexpr Engine::Seconds UpdateMinTimeout{30};

    LogicManager(VessraCommunicator& communicator, RequestFactoryMethod requestFactory,
                 const VessraTable<VessraTableLogicItem>& logicTable);

    Engine::Event<const NodeMap&> LogicUpdated;
    /// The node is null when it was not known, and the results when none were pushed.
    Engine::Event<const LogicNodePtr&, const VessraListPtr&> ExitNode;
    /// The last argument is the variable's old value.
    Engine::Event<const LogicNodePtr&, const VessraLogicNodeVar&, int> NodeProgress;

    const NodeMap& Nodes() const { return _nodes; }

    /// These give null when there is no such node.
    LogicNodePtr GetNodeById(int id) const;
    LogicNodePtr GetNodeByTreeId(int id) const;
    LogicNodePtr GetNodeByName(std::string_view name) const;
    LogicNodePtr GetNodeByTreeStringID(std::string_view stringID) const;
    LogicNodePtr GetNodeByTag(std::string_view tag) const;

    void RequestLogicGet(bool force = false);
    void IncVar(const LogicNodePtr& node, const std::string& name);
    void IncVar(const std::string& name, int treeId = 0);

    void Dispose() override;

private:
    void OnVessraMessageReceived(const std::string& messageType, const std::string& errorCode,
                                 const VessraObjectPtr& data, int requestId) override;
    void OnLogicGet(const std::string& errorCode, const VessraObjectPtr& data);
    void OnExitNode(const std::string& errorCode, const VessraObjectPtr& data);
    void OnProgress(const std::string& errorCode, const VessraObjectPtr& data);
    void OnIncVar(const std::string& errorCode, const VessraObjectPtr& data);

    std::vector<LogicNodePtr> ReadNodes(const VessraObject& reply) const;
    void Fill(const std::vector<LogicNodePtr>& reported);
    /// True when a reported timer has run out, so that the server is about to move on.
    bool Merge(const std::vector<LogicNodePtr>& reported);
    void RegisterTags(const LogicNodePtr& node);
    void CountDown();
    LogicNodePtr FindNode(const std::function<bool(const LogicNode&)>& matches) const;

    NodeMap _nodes;
    std::map<std::string, LogicNodePtr, std::less<>> _taggedNodes;
    /// Null once disposed.
    const VessraTable<VessraTableLogicItem>* _logicTable;
    const VessraObjectPtr _logicGetRequestParameters = VessraObject::Make({{"noDump", false}});
    const Engine::Seconds _refTime = Engine::Time::Real();
    /// Counted from `_refTime`; zero when no request is outstanding.
    Engine::Seconds _updateRequestedTime{};
    IntervalTimer _secondsTimer;
};

}
