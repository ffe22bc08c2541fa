/*
 * Sends the two queue requests, whose callbacks get only an error code, and raises `Start` when
 * the backend pushes a room.
 */
#include "vessra/api/modules/VessraApiModuleMatchmaking.h"

#include <utility>

namespace Corvana::Vessra::Api
{

VessraApiModuleMatchmaking::VessraApiModuleMatchmaking(AbstractVessraApiService& service) : RequestModule(service)
{
    RaiseOnPush("matchmaking.start", Start, ERROR_CODE, "roomID", "users");
}

bool VessraApiModuleMatchmaking::Add(const std::string& typeID, AddCallback callback)
{
    return Send("matchmaking.add", {{"typeID", typeID}}, std::move(callback), ERROR_CODE);
}

bool VessraApiModuleMatchmaking::Remove(RemoveCallback callback)
{
    // No parameter says which type to leave.
    return Send("matchmaking.remove", {}, std::move(callback), ERROR_CODE);
}

}
