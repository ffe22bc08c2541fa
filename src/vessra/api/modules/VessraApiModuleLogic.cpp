/*
 * Sends the logic tree requests and ties three pushes to their events.
 */
#include "vessra/api/modules/VessraApiModuleLogic.h"

#include <utility>

namespace Corvana::Vessra::Api
{

VessraApiModuleLogic::VessraApiModuleLogic(AbstractVessraApiService& service) : RequestModule(service)
{
    // `treeID` comes before `name` here and after it in `logic.progress`; each key list follows
    // its own handler.
    RaiseOnPush("logic.exitNode", ExitNode, "id", "treeID", "name", "results");
    RaiseOnPush("logic.progress", Progress, "id", "name", "treeID", "oldValue", "value", "maxValue");
    RaiseOnPush("logic.exitReady", ExitReady, "id", "treeID");
}

bool VessraApiModuleLogic::Get(bool noDump, GetCallback callback)
{
    // `noDump` is a plain parameter, so it is sent even when false.
    return Send("logic.get", {{"noDump", noDump}}, std::move(callback), ERROR_CODE, "logic");
}

bool VessraApiModuleLogic::IncVar(const std::string& name, int treeID, int amount, IncVarCallback callback)
{
    // `IncVar("x")` sends the name alone, since a `treeID` or `amount` of 0 is left out.
    return Send("logic.incVar", {{"name", name}, Optional("treeID", treeID), Optional("amount", amount)},
                std::move(callback), "name", ERROR_CODE);
}

bool VessraApiModuleLogic::Fail(int treeID, FailCallback callback)
{
    return Send("logic.fail", {{"treeID", treeID}}, std::move(callback), ERROR_CODE);
}

bool VessraApiModuleLogic::Confirm(int treeID, ConfirmCallback callback)
{
    return Send("logic.confirm", {{"treeID", treeID}}, std::move(callback), ERROR_CODE);
}

}
