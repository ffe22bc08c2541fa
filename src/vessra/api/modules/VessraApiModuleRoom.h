#pragma once

#include "vessra/api/modules/RequestModule.h"

#include <functional>
#include <string>

namespace Corvana::Vessra::Api
{

/// The room that the player shares with others. What is sent inside a room waits until one is joined.
class VessraApiModuleRoom : public RequestModule
{
public:
    using JoinCallback = std::function<void()>;
    using LeaveCallback = std::function<void()>;
    using BroadcastCallback = std::function<void(const std::string& errorCode, const std::string& msg)>;
    using EventCallback = StatusCallback;
    using LeftHandler = void(const std::string& errorCode, int userID);
    using DeadHandler = void(const std::string& errorCode);

    explicit VessraApiModuleRoom(AbstractVessraApiService& service);

    PushEvent<LeftHandler> Left;
    PushEvent<DeadHandler> Dead;

    /// The callback is never called.
    bool Join(const std::string& typeID, int roomID, JoinCallback callback = {});
    /// The callback is never called.
    bool Leave(LeaveCallback callback = {});
    bool Broadcast(const std::string& msg, BroadcastCallback callback = {});
    bool Event(const std::string& actionID, EventCallback callback = {});
};

}
