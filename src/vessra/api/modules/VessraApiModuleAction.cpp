/*
 * Sends `action.run` and hands the callback the error code and the reply's own `actionID`.
 */
#include "vessra/api/modules/VessraApiModuleAction.h"

#include <utility>

namespace Corvana::Vessra::Api
{

bool VessraApiModuleAction::Run(const std::string& actionID, RunCallback callback)
{
    return Send("action.run", {{"actionID", actionID}}, std::move(callback), ERROR_CODE, "actionID");
}

}
