#pragma once

#include "vessra/services/communicator/AbstractCommunicatorRequest.h"

#include <string>

namespace Corvana::Vessra
{

class AuthSubsystem;

/// A request that waits for the login and, if it is a room's message, until the room is joined.
class VessraCommunicatorRequest final : public AbstractCommunicatorRequest
{
public:
    /// Without a communicator it answers "notReady".
    static RequestPtr Create(VessraCommunicator* communicator, AuthSubsystem& auth, std::string messageType,
                             VessraObjectPtr data = nullptr);

    bool WaitingForRoomJoined() const { return _waitingForRoomJoined; }

private:
    VessraCommunicatorRequest(VessraCommunicator* communicator, AuthSubsystem& auth, std::string messageType,
                              VessraObjectPtr data);

    bool CheckCommunicatorValid() const override;
    bool CheckCommunicatorReady() const override;
    void OnCommunicatorReady() override;
    void OnWillReconnect() override;
    void OnMessageReceived(const std::string& messageType, const std::string& errorCode, const VessraObjectPtr& data,
                           int requestId) override;

    AuthSubsystem& _auth;
    bool _waitingForRoomJoined = false;
};

/// A request that waits for the login, unless the login's own batch is being collected: then it travels in that.
RequestPtr CreateApiRequest(VessraCommunicator& communicator, AuthSubsystem& auth, std::string messageType,
                            VessraObjectPtr data);

}
