/*
 * Offers requests about the chat channels, each with an optional callback, and the `Msg` event for
 * pushed lines. An operation's own reply goes to the callback passed with it and not to the event.
 */
#pragma once

#include "vessra/api/modules/RequestModule.h"
#include "vessra/api/records/ChatMessage.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvana::Vessra::Api
{

/// The public chat channels.
class VessraApiModuleChat : public RequestModule
{
public:
    using LastCallback = std::function<void(const std::string& errorCode, const std::vector<ChatMessage>& list)>;
    using LeaveCallback = StatusCallback;
    using JoinCallback =
        std::function<void(const std::string& errorCode, int muteTimeLeft, int channelID, bool isModerator)>;
    using SayCallback = std::function<void(const std::string& errorCode, int muteTimeLeft)>;
    using MuteCallback = StatusCallback;
    using MsgHandler = void(const std::string& errorCode, bool isSystem, int channelID, const std::string& info,
                            const std::string& line, int ts);

    explicit VessraApiModuleChat(AbstractVessraApiService& service);

    // Raised only while it has handlers; the push's fields are not read otherwise.
    PushEvent<MsgHandler> Msg;

    bool Last(LastCallback callback = {});
    bool Leave(LeaveCallback callback = {});
    bool Join(int channelID, JoinCallback callback = {});
    // Takes no channel, unlike `Join`, and its callback does not name one either.
    bool Say(const std::string& line, SayCallback callback = {});
    bool Mute(int userID, int time, const std::string& reason, MuteCallback callback = {});
};

}
