/*
 * Sends the room requests under their message names and turns two pushed messages into the events
 * `Left` and `Dead`. `Join` and `Leave` only post, while `Broadcast` and `Event` also hand `Send`
 * a callback and the reply fields it takes.
 */
#include "vessra/api/modules/VessraApiModuleRoom.h"

#include <utility>

namespace Corvana::Vessra::Api
{

VessraApiModuleRoom::VessraApiModuleRoom(AbstractVessraApiService& service) : RequestModule(service)
{
    RaiseOnPush("room.left", Left, ERROR_CODE, "userID");
    RaiseOnPush("room.dead", Dead, ERROR_CODE);
}

bool VessraApiModuleRoom::Join(const std::string& typeID, int roomID, JoinCallback)
{
    return Post("room.join", {{"typeID", typeID}, {"roomID", roomID}});
}

bool VessraApiModuleRoom::Leave(LeaveCallback)
{
    return Post("room.leave", {});
}

bool VessraApiModuleRoom::Broadcast(const std::string& msg, BroadcastCallback callback)
{
    // The names after the callback follow its parameters in order.
    return Send("room.broadcast", {{"msg", msg}}, std::move(callback), ERROR_CODE, "msg");
}

bool VessraApiModuleRoom::Event(const std::string& actionID, EventCallback callback)
{
    return Send("room.event", {{"actionID", actionID}}, std::move(callback), ERROR_CODE);
}

}
