#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scope.h"
#include "vessra/core/message/VessraObject.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvana::Vessra
{

class AbstractCommunicatorRequest;
class VessraCommunicator;

using RequestPtr = std::shared_ptr<AbstractCommunicatorRequest>;

/// Receives a reply's error code and its data, which is null when the reply had none.
using ResponseHandler = std::function<void(const std::string& errorCode, const VessraObjectPtr& data)>;

/// The data of a reply or push, or an empty record when it had none.
const VessraObject& OrEmpty(const VessraObjectPtr& data);

/// One message to the backend: sent when the connection allows, answered at most once, then disposed. The communicator
/// keeps it alive until then, so its maker need not. Main thread only.
///
/// No request outlives its connection or a new login attempt: those drop it without an answer.
class AbstractCommunicatorRequest : public std::enable_shared_from_this<AbstractCommunicatorRequest>
{
public:
    /// For a reply of "serviceOffline".
    static constexpr int RETRIES_COUNT = 3;
    static constexpr int RETRY_DELAY_MS = 1000;

    /// The data of every answer that did not come from the backend.
    static const VessraObjectPtr EMPTY_DATA;

    virtual ~AbstractCommunicatorRequest() = default;

    const std::string& MessageType() const { return _messageType; }
    const VessraObjectPtr& Data() const { return _data; }

    /// Only the first call sends.
    void Request(ResponseHandler callback = {});
    void Request(VessraObjectPtr data, ResponseHandler callback);

    /// Leaves the communicator. The callback will not be called.
    void Dispose();

    /// Same class, same message type and data of equal content.
    bool Equals(const AbstractCommunicatorRequest& other) const;

protected:
    AbstractCommunicatorRequest(VessraCommunicator* communicator, std::string messageType, VessraObjectPtr data);

    /// Takes over a new request, and enters it in its communicator's list.
    static RequestPtr Register(AbstractCommunicatorRequest* request);

    virtual bool CheckCommunicatorValid() const;
    virtual bool CheckCommunicatorReady() const;
    virtual void OnCommunicatorReady();
    virtual void OnWillReconnect();
    virtual void OnMessageReceived(const std::string& messageType, const std::string& errorCode,
                                   const VessraObjectPtr& data, int requestId);

    /// Runs `OnCommunicatorReady` when `event` is next raised.
    void WaitFor(Engine::Event<>& event);
    /// Watches for the loss of the connection and, if `forMessages`, for the reply.
    void Listen(bool forMessages);
    void DoSendRequest();
    void InvokeCallback(const std::string& errorCode, const VessraObjectPtr& data = EMPTY_DATA);

    /// Null once disposed.
    VessraCommunicator* _communicator;
    ResponseHandler _callback;
    /// The id it was sent under, or took over from an equal request; 0 while unsent.
    int _requestId = 0;

private:
    friend class VessraCommunicator;

    void SendRequest();
    void OnConnectionClosed(bool willRetry);
    void NoteReply(int requestId);
    Engine::Task<> DelayedRetryRequest();
    Engine::Task<> DelayedDispose();

    bool IsMergeable() const;
    /// The id of an earlier request whose reply is still to come and will answer this one too, or 0.
    int FindSameRequestId() const;

    std::string _messageType;
    VessraObjectPtr _data;
    int _retriesLeft = RETRIES_COUNT;
    bool _sent = false;
    bool _waitingForResponse = false;
    /// The reply to `_requestId` has arrived, so it is too late to share it.
    bool _replied = false;

    Engine::Scope _subscriptions;
    Engine::Scope _delays;
};

}
