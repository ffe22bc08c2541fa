/*
 * Ties two pushes to their events at construction and requests the badge list on demand.
 */
#include "vessra/api/modules/VessraApiModuleBadgeV2.h"

#include <utility>

namespace Corvana::Vessra::Api
{

VessraApiModuleBadgeV2::VessraApiModuleBadgeV2(AbstractVessraApiService& service) : RequestModule(service)
{
    // The keys follow the argument order of the event's handler.
    RaiseOnPush("badgeV2.level", Level, "id", "level");
    RaiseOnPush("badgeV2.progress", Progress, "id", "level", "progress");
}

bool VessraApiModuleBadgeV2::Get(GetCallback callback)
{
    return Send("badgeV2.get", {}, std::move(callback), ERROR_CODE, "list");
}

}
