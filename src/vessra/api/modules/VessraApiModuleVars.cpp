/*
 * Asks for the game variables and passes the reply's `data` to the callback.
 */
#include "vessra/api/modules/VessraApiModuleVars.h"

#include <utility>

namespace Corvana::Vessra::Api
{

bool VessraApiModuleVars::GetAll(GetAllCallback callback)
{
    return Send("vars.getAll", {}, std::move(callback), ERROR_CODE, "data");
}

}
