/*
 * Requests the badge list without parameters and reads it from `list`.
 */
#include "vessra/api/modules/VessraApiModuleBadge.h"

#include <utility>

namespace Corvana::Vessra::Api
{

bool VessraApiModuleBadge::Get(GetCallback callback)
{
    return Send("badge.get", {}, std::move(callback), ERROR_CODE, "list");
}

}
