#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "framework/util/logging/ILogger.h"
#include "vessra/api/graph/LogicGraphParser.h"
#include "vessra/services/modules/AbstractVessraApiModuleManagerWithTable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// The client's copy of the player's logic graphs, which the backend runs. A change to a variable shows at once, and
/// the refresh that follows the server's reply confirms or undoes it.
class GraphLogicManager final : public AbstractVessraApiModuleManagerWithTable
{
public:
    using GraphMap = Engine::OrderedMap<int, LogicGraph>;
    using GraphGetCallback = std::function<void(const GraphMap&)>;

    GraphLogicManager(VessraCommunicator& communicator, RequestFactoryMethod requestFactory,
                      const VessraTable<VessraTableGraphsItem>& table);

    Engine::Event<const GraphMap&> GraphUpdated;
    Engine::Event<LogicGraph> GraphFinished;
    Engine::Event<LogicGraph> GraphAborted;
    Engine::Event<LogicGraph> GraphRestarted;

    const GraphMap& Graphs() const { return _graphs; }

    /// `callback` is called after the next reply, whatever its error code.
    void RequestGraphGet(GraphGetCallback callback = {});

    bool TryGetGraphAndVar(int graphID, const std::string& varName, LogicGraph& graph, VessraValue& graphVar) const;
    void SetGraphVar(int graphID, const std::string& name, const VessraValue& value);
    /// Throws `ConversionError` when the variable does not hold a number.
    void ChangeGraphVar(int graphID, const std::string& name, int delta);
    void IncGraphVar(int graphID, const std::string& name, int delta = 1) { ChangeGraphVar(graphID, name, delta); }
    void DecGraphVar(int graphID, const std::string& name, int delta = 1) { ChangeGraphVar(graphID, name, -delta); }

    void Dispose() override;

private:
    void OnVessraMessageReceived(const std::string& messageType, const std::string& errorCode,
                                 const VessraObjectPtr& data, int requestId) override;
    void OnGraphGet(const std::string& errorCode, const VessraObjectPtr& data);
    void OnGraphEnded(const std::string& errorCode, const VessraObjectPtr& data,
                      const Engine::Event<LogicGraph>& event);

    /// The graph's variables if `name` is among them; otherwise null, with an error logged.
    VessraObjectPtr VarsHolding(int graphID, const std::string& name) const;

    GraphMap _graphs;
    std::vector<GraphGetCallback> _graphGetCallbacks;
    LogicGraphParser _graphParser;
    const std::shared_ptr<Framework::ILogger> _logger;
};

}
