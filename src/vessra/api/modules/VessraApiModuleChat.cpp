/*
 * Sends the chat operations and raises `Msg` for messages the backend pushes. Each operation lists
 * its reply fields in the order of its callback's arguments.
 */
#include "vessra/api/modules/VessraApiModuleChat.h"

#include <utility>

namespace Corvana::Vessra::Api
{

VessraApiModuleChat::VessraApiModuleChat(AbstractVessraApiService& service) : RequestModule(service)
{
    // The push's error code goes to the listeners as their first argument.
    RaiseOnPush("chat.msg", Msg, ERROR_CODE, "isSystem", "channelID", "info", "line", "ts");
}

bool VessraApiModuleChat::Last(LastCallback callback)
{
    return Send("chat.last", {}, std::move(callback), ERROR_CODE, "list");
}

bool VessraApiModuleChat::Leave(LeaveCallback callback)
{
    return Send("chat.leave", {}, std::move(callback), ERROR_CODE);
}

bool VessraApiModuleChat::Join(int channelID, JoinCallback callback)
{
    // `muteTimeLeft` and `channelID` are both ints, so swapping the two keys would compile and
    // hand each argument the other's value.
    return Send("chat.join", {{"channelID", channelID}}, std::move(callback), ERROR_CODE, "muteTimeLeft", "channelID",
                "isModerator");
}

bool VessraApiModuleChat::Say(const std::string& line, SayCallback callback)
{
    return Send("chat.say", {{"line", line}}, std::move(callback), ERROR_CODE, "muteTimeLeft");
}

bool VessraApiModuleChat::Mute(int userID, int time, const std::string& reason, MuteCallback callback)
{
    return Send("chat.mute", {{"userID", userID}, {"time", time}, {"reason", reason}}, std::move(callback), ERROR_CODE);
}

}
