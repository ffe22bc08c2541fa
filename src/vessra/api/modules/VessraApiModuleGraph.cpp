/*
 * Sends the graph requests and ties three pushes to their events, each carrying only an `id`.
 */
#include "vessra/api/modules/VessraApiModuleGraph.h"

#include <utility>

namespace Corvana::Vessra::Api
{

VessraApiModuleGraph::VessraApiModuleGraph(AbstractVessraApiService& service) : RequestModule(service)
{
    RaiseOnPush("graph.aborted", Aborted, "id");
    RaiseOnPush("graph.finished", Finished, "id");
    RaiseOnPush("graph.restarted", Restarted, "id");
}

bool VessraApiModuleGraph::Get(GetCallback callback)
{
    return Send("graph.get", {}, std::move(callback), ERROR_CODE, "list");
}

bool VessraApiModuleGraph::Change(const std::string& name, int graphID, int val, ChangeCallback callback)
{
    // A `val` of 0 is left out of the message: `Change("x", 3)` sends just `name` and `graphID`.
    return Send("graph.change", {{"name", name}, {"graphID", graphID}, Optional("val", val)}, std::move(callback),
                "name", ERROR_CODE);
}

bool VessraApiModuleGraph::Set(const std::string& name, int graphID, int val, SetCallback callback)
{
    // The callback takes the name first and the error code second; both are strings, so the
    // compiler would not catch a swap.
    return Send("graph.set", {{"name", name}, {"graphID", graphID}, Optional("val", val)}, std::move(callback), "name",
                ERROR_CODE);
}

bool VessraApiModuleGraph::Choose(int graphID, int choice, ChooseCallback callback)
{
    return Send("graph.choose", {{"graphID", graphID}, {"choice", choice}}, std::move(callback), ERROR_CODE);
}

}
