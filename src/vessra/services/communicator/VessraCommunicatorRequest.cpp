/*
 * Holds a request back until the player is logged in and, for most "room." messages, until the
 * room is joined. The base class drives the sending, and the overrides here change what counts as
 * ready and which event to wait for. A request waiting for a room stays subscribed to messages and
 * is sent once the communicator's room state turns true.
 */
#include "vessra/services/communicator/VessraCommunicatorRequest.h"

#include "vessra/core/message/CredentialMask.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/services/auth/AuthSubsystem.h"
#include "vessra/services/communicator/UnauthorizedRequest.h"
#include "vessra/services/communicator/VessraCommunicator.h"

#include <utility>

namespace Corvana::Vessra
{

namespace
{

std::shared_ptr<Framework::ILogger> Logger()
{
    return VessraServices::LogService().GetLogger("VessraCommunicatorRequest");
}

}

RequestPtr VessraCommunicatorRequest::Create(VessraCommunicator* communicator, AuthSubsystem& auth,
                                             std::string messageType, VessraObjectPtr data)
{
    return Register(new VessraCommunicatorRequest(communicator, auth, std::move(messageType), std::move(data)));
}

VessraCommunicatorRequest::VessraCommunicatorRequest(VessraCommunicator* communicator, AuthSubsystem& auth,
                                                     std::string messageType, VessraObjectPtr data)
    : AbstractCommunicatorRequest(communicator, std::move(messageType), std::move(data)), _auth(auth)
{
}

bool VessraCommunicatorRequest::CheckCommunicatorValid() const
{
    // Leaving is refused only when the room is known not to be joined, and the base class then
    // answers "notReady". An unknown state is an empty optional, which does not equal false, so
    // the message is still sent.
    return _communicator && !(MessageType() == "room.leave" && _communicator->RoomJoined() == false);
}

bool VessraCommunicatorRequest::CheckCommunicatorReady() const
{
    return _communicator->LoggedIn();
}

void VessraCommunicatorRequest::OnCommunicatorReady()
{
    const bool leaving = MessageType() == "room.leave";
    const bool needsRoom = MessageType().starts_with("room.") && MessageType() != "room.join" && !leaving;
    // An unknown room state counts as not joined, so the request waits.
    _waitingForRoomJoined = needsRoom && _communicator->RoomJoined() != true;

    // A request waiting for the room must listen even without a callback, because it learns of the
    // join through a message.
    Listen((_callback || _waitingForRoomJoined) && !leaving);
    if (!_waitingForRoomJoined)
        DoSendRequest();
}

void VessraCommunicatorRequest::OnWillReconnect()
{
    if (!_communicator->AllowRequestsToWaitForLogin)
        return InvokeCallback("notReady");

    Logger()->LogTrace("Waiting for login - {0} - {1}", MessageType(),
                       CredentialMask::Apply(OrEmpty(Data())).ToJSONString());
    WaitFor(_auth.LoginSucceeded);
}

void VessraCommunicatorRequest::OnMessageReceived(const std::string& messageType, const std::string& errorCode,
                                                  const VessraObjectPtr& data, int requestId)
{
    // The communicator updates its room state before raising the event, so the join reply itself
    // already passes this test. That message only releases the request and is not taken as its
    // answer.
    if (!_waitingForRoomJoined || _communicator->RoomJoined() != true)
        return AbstractCommunicatorRequest::OnMessageReceived(messageType, errorCode, data, requestId);

    Logger()->LogTrace("OnMessageReceived - Room joined. Send {0}, id = {1}", MessageType(), _requestId);
    _waitingForRoomJoined = false;
    DoSendRequest();
}

RequestPtr CreateApiRequest(VessraCommunicator& communicator, AuthSubsystem& auth, std::string messageType,
                            VessraObjectPtr data)
{
    // In batch mode a request made before login needs only an open connection. In all other cases
    // it waits for the login, if the communicator allows that.
    if (communicator.BatchMode() && !communicator.LoggedIn())
        return UnauthorizedRequest::Create(&communicator, std::move(messageType), std::move(data));
    return VessraCommunicatorRequest::Create(&communicator, auth, std::move(messageType), std::move(data));
}

}
