/*
 * Keeps the graphs from the last good "graph.get" reply and changes them locally ahead of the
 * server. SetGraphVar and ChangeGraphVar write into the stored variables and then send the change;
 * the reply to it triggers a full refresh, which replaces the whole map. Notices that a graph has
 * ended raise their event first and refresh afterwards.
 */
#include "vessra/api/graph/GraphLogicManager.h"

#include "vessra/core/services/VessraServices.h"

#include <utility>

namespace Corvana::Vessra::Api
{

GraphLogicManager::GraphLogicManager(VessraCommunicator& communicator, RequestFactoryMethod requestFactory,
                                     const VessraTable<VessraTableGraphsItem>& table)
    : AbstractVessraApiModuleManagerWithTable(communicator, std::move(requestFactory), &table), _graphParser(table),
      _logger(VessraServices::LogService().GetLogger<GraphLogicManager>())
{
}

void GraphLogicManager::RequestGraphGet(GraphGetCallback callback)
{
    // Queued before sending, so the callback is in place whenever the reply comes. One reply
    // serves all the callbacks waiting at that time.
    if (callback)
        _graphGetCallbacks.push_back(std::move(callback));
    Send("graph.get");
}

// Overwrites both outputs even on failure. The copied graph shares its `Vars` with the stored one,
// so writing to them changes both.
bool GraphLogicManager::TryGetGraphAndVar(int graphID, const std::string& varName, LogicGraph& graph,
                                          VessraValue& graphVar) const
{
    const LogicGraph* known = _graphs.Find(graphID);
    graph = known ? *known : LogicGraph();
    graphVar = {};
    if (graph.ID <= 0 || graph.State.NodeID <= 0)
    {
        _logger->LogError("No graph with ID {0} is found", graphID);
        return false;
    }
    return OrEmpty(graph.State.Vars).TryGetValue(varName, graphVar);
}

void GraphLogicManager::SetGraphVar(int graphID, const std::string& name, const VessraValue& value)
{
    const VessraObjectPtr vars = VarsHolding(graphID, name);
    // An unchanged value is not sent.
    if (!vars || (*vars)[name] == value)
        return;
    vars->Set(name, value);
    Send("graph.set", VessraObject::Make({{"graphID", graphID}, {"name", name}, {"val", value}}));
}

void GraphLogicManager::ChangeGraphVar(int graphID, const std::string& name, int delta)
{
    const VessraObjectPtr vars = VarsHolding(graphID, name);
    if (!vars)
        return;
    // The sum is made in 64 bits to avoid signed overflow; the cast then wraps, so 2147483647 plus
    // 1 is stored as -2147483648. A failed conversion throws before anything is stored or sent.
    vars->Set(name, static_cast<int>(std::int64_t{TypeConverter::Convert<int>((*vars)[name])} + delta));
    // Sends the difference, not the result: 5 changed by -2 is stored as 3 but sent as -2.
    Send("graph.change", VessraObject::Make({{"graphID", graphID}, {"name", name}, {"val", delta}}));
}

void GraphLogicManager::Dispose()
{
    _graphs.clear();
    _graphGetCallbacks.clear();
    AbstractVessraApiModuleManagerWithTable::Dispose();
}

void GraphLogicManager::OnVessraMessageReceived(const std::string& messageType, const std::string& errorCode,
                                                const VessraObjectPtr& data, int)
{
    // Replies to "graph.set" and "graph.change" cause a refresh whatever their error code, which
    // is how a refused change gets undone.
    if (messageType == "graph.get")
        OnGraphGet(errorCode, data);
    else if (messageType == "graph.set" || messageType == "graph.change")
        RequestGraphGet();
    else if (messageType == "graph.aborted")
        OnGraphEnded(errorCode, data, GraphAborted);
    else if (messageType == "graph.restarted")
        OnGraphEnded(errorCode, data, GraphRestarted);
    else if (messageType == "graph.finished")
        OnGraphEnded(errorCode, data, GraphFinished);
}

void GraphLogicManager::OnGraphGet(const std::string& errorCode, const VessraObjectPtr& data)
{
    // A handler or callback may end this manager's life, so this is tested before members are
    // touched again.
    const Engine::Lifetime alive = GetLifetime();
    // A failed reply keeps the old graphs, and the waiting callbacks then receive those.
    if (const VessraListPtr list = OrEmpty(data)["list"].List(); list && errorCode == "ok")
    {
        _graphs.clear();
        for (const VessraValue& element : *list)
            if (const VessraObjectPtr record = element.Record())
                if (const auto graph = _graphParser.TryParse(*record))
                    _graphs[graph->ID] = *graph;
        GraphUpdated.Raise(_graphs);
    }
    if (!alive.IsAlive())
        return;
    // Emptying the list first lets a callback request again: its new entry waits for a later reply
    // and does not disturb this loop.
    for (const GraphGetCallback& callback : std::exchange(_graphGetCallbacks, {}))
        if (alive.IsAlive())
            callback(_graphs);
}

void GraphLogicManager::OnGraphEnded(const std::string& errorCode, const VessraObjectPtr& data,
                                     const Engine::Event<LogicGraph>& event)
{
    if (!data || errorCode != "ok")
        return;
    const Engine::Lifetime alive = GetLifetime();
    // Handlers get the graph as last known, before the refresh. An unknown id raises nothing but
    // still leads to a refresh.
    if (const LogicGraph* graph = _graphs.Find(data->SafeGetValue("id", 0)))
        event.Raise(*graph);
    if (alive.IsAlive())
        RequestGraphGet();
}

VessraObjectPtr GraphLogicManager::VarsHolding(int graphID, const std::string& name) const
{
    LogicGraph graph;
    VessraValue value;
    if (TryGetGraphAndVar(graphID, name, graph, value))
        return graph.State.Vars;
    _logger->LogError("Graph with ID {0} has no variable named {1}", graphID, name);
    return nullptr;
}

}
