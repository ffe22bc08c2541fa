/*
 * Takes one request from its first `Request` call to its answer or disposal. `SendRequest` checks
 * the communicator and the message type, then either subscribes and sends or waits for the
 * connection. Replies, failed sends and the loss of a connection after sending end in
 * `InvokeCallback`, which disposes the request before it calls the handler. Event subscriptions
 * and timed tasks live in separate scopes, so one can be replaced without touching the other.
 * Disposal can drop the last reference, so code that may dispose runs while something holds a
 * shared pointer.
 */
#include "vessra/services/communicator/AbstractCommunicatorRequest.h"

#include "engine/core/Errors.h"
#include "engine/core/Waits.h"
#include "vessra/core/services/LogUtil.h"
#include "vessra/core/services/VessraServices.h"
#include "vessra/services/communicator/VessraCommunicator.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace Corvana::Vessra
{

namespace
{

std::shared_ptr<Framework::ILogger> Logger()
{
    return VessraServices::LogService().GetLogger("AbstractCommunicatorRequest");
}

// Entries that only `whole` has do not matter, and a null or empty `part` is contained in
// everything. For example, {a: 1, b: 2} contains {a: 1} but not {a: 2}.
bool Contains(const VessraObjectPtr& whole, const VessraObjectPtr& part)
{
    return std::ranges::all_of(OrEmpty(part), [&](const VessraObject::Entry& entry) {
        const VessraValue* value = OrEmpty(whole).Find(entry.key);
        return value && *value == entry.value;
    });
}

}

const VessraObject& OrEmpty(const VessraObjectPtr& data)
{
    static const VessraObject empty;
    return data ? *data : empty;
}

const VessraObjectPtr AbstractCommunicatorRequest::EMPTY_DATA = VessraObject::Make();

AbstractCommunicatorRequest::AbstractCommunicatorRequest(VessraCommunicator* communicator, std::string messageType,
                                                         VessraObjectPtr data)
    : _communicator(communicator), _messageType(std::move(messageType)), _data(std::move(data))
{
}

RequestPtr AbstractCommunicatorRequest::Register(AbstractCommunicatorRequest* request)
{
    // The shared pointer must exist before any other call, because `Request` and `Dispose` use
    // `shared_from_this`. Without a communicator the returned pointer is the only owner.
    RequestPtr owned(request);
    if (request->_communicator)
        request->_communicator->_requests.push_back(owned);
    return owned;
}

void AbstractCommunicatorRequest::Request(ResponseHandler callback)
{
    if (std::exchange(_sent, true))
        return;

    // Sending can fail at once and dispose the request, which removes the communicator's
    // reference, so this one keeps the object alive until the call returns.
    const RequestPtr self = shared_from_this();
    _callback = std::move(callback);
    SendRequest();
}

void AbstractCommunicatorRequest::Request(VessraObjectPtr data, ResponseHandler callback)
{
    _data = std::move(data);
    Request(std::move(callback));
}

void AbstractCommunicatorRequest::Dispose()
{
    const RequestPtr self = shared_from_this();
    // Setting the pointer to null first makes a repeated call skip the list. The erase may release
    // the last reference but `self`, and the members below are still needed.
    if (VessraCommunicator* communicator = std::exchange(_communicator, nullptr))
        std::erase(communicator->_requests, self);
    _subscriptions.Clear();
    _delays.Clear();
    _callback = nullptr;
    _waitingForResponse = false;
}

bool AbstractCommunicatorRequest::Equals(const AbstractCommunicatorRequest& other) const
{
    return typeid(*this) == typeid(other) && _messageType == other._messageType &&
           VessraObject::ContentEquals(_data, other._data);
}

bool AbstractCommunicatorRequest::CheckCommunicatorValid() const
{
    return _communicator != nullptr;
}

bool AbstractCommunicatorRequest::CheckCommunicatorReady() const
{
    return _communicator->Connected();
}

void AbstractCommunicatorRequest::OnCommunicatorReady()
{
    // Subscribing comes before sending, so that a connection lost during the send already reaches
    // this request.
    Listen(_callback != nullptr);
    DoSendRequest();
}

void AbstractCommunicatorRequest::OnWillReconnect()
{
    Logger()->LogTrace("Waiting for connection - {0}", _messageType);
    WaitFor(_communicator->ConnectionSucceeded);
}

void AbstractCommunicatorRequest::OnMessageReceived(const std::string& messageType, const std::string& errorCode,
                                                    const VessraObjectPtr& data, int requestId)
{
    // A push has id 0 and is matched by message type alone. With `_requestId` 7, messages of the
    // same type with id 0 or 7 pass, and one with id 8 is ignored.
    if ((requestId != 0 && requestId != _requestId) || messageType != _messageType)
        return;

    // With three retries, the first three "serviceOffline" replies each lead to another attempt a
    // second later, and the fourth goes to the callback.
    if (errorCode != "serviceOffline" || _retriesLeft == 0)
        return InvokeCallback(errorCode, data);

    --_retriesLeft;
    _replied = true;
    _delays.Clear();
    _delays.Run(DelayedRetryRequest());
}

void AbstractCommunicatorRequest::WaitFor(Engine::Event<>& event)
{
    _subscriptions.Clear();
    // The temporary shared pointer keeps the request alive until the handler returns, even if it
    // is disposed on the way.
    event.Add(_subscriptions, [this] { shared_from_this()->OnCommunicatorReady(); });
}

void AbstractCommunicatorRequest::Listen(bool forMessages)
{
    _subscriptions.Clear();
    _communicator->ConnectionFailed.Add(_subscriptions,
                                        [this](bool willRetry) { shared_from_this()->OnConnectionClosed(willRetry); });
    _waitingForResponse = forMessages;
    if (forMessages)
    {
        _communicator->MessageReceived.Add(
            _subscriptions, [this](const auto&... message) { shared_from_this()->OnMessageReceived(message...); });
    }
}

void AbstractCommunicatorRequest::DoSendRequest()
{
    _replied = false;
    // An id taken over from an earlier request means that nothing is sent. A request waiting for a
    // response stays subscribed and is answered by the reply to the shared id; one that is not
    // waiting has nothing left to do.
    _requestId = IsMergeable() ? FindSameRequestId() : 0;
    if (_requestId != 0)
    {
        Logger()->LogTrace("DoSendRequest - Same request found: {0}, id = {1}, mWaitingForResponse = {2}", _messageType,
                           _requestId, _waitingForResponse);
        if (!_waitingForResponse)
            Dispose();
        return;
    }

    if (CheckCommunicatorReady())
        _requestId = _communicator->Client()->SendRequest(_messageType, _data);
    if (_requestId == 0)
        InvokeCallback("notReady");
    else if (_communicator && !_waitingForResponse)
        _delays.Run(DelayedDispose());
}

void AbstractCommunicatorRequest::InvokeCallback(const std::string& errorCode, const VessraObjectPtr& data)
{
    // The callback is moved out first because `Dispose` clears it. By the time it runs, the
    // request has left the list, so a handler can make a new one without merging into this one.
    // The caller must keep the object alive, as the message type is still read after the callback.
    const ResponseHandler callback = std::move(_callback);
    Dispose();
    try
    {
        if (callback)
            callback(errorCode, data);
    }
    catch (...)
    {
        Logger()->LogTrace("{0} Callback invokation error: {1}", _messageType,
                           LogUtil::GetReducedException(std::current_exception()));
    }
}

void AbstractCommunicatorRequest::SendRequest()
{
    if (!CheckCommunicatorValid())
        return InvokeCallback("notReady");
    if (_messageType.empty())
        _messageType = OrEmpty(_data).SafeGetString("t");
    if (_messageType.empty())
        return InvokeCallback("invalidData");

    if (CheckCommunicatorReady())
        OnCommunicatorReady();
    else
        OnConnectionClosed(true);
}

void AbstractCommunicatorRequest::OnConnectionClosed(bool willRetry)
{
    // A request that already has an id is answered "notReady" instead of being sent again, and
    // this includes one that was waiting to retry. An unsent request waits if a reconnect will
    // follow, and is otherwise dropped without an answer.
    if (_requestId != 0)
    {
        Logger()->LogTrace("Disposing request {0} {1}", _requestId, _messageType);
        InvokeCallback("notReady");
    }
    else if (willRetry)
    {
        _waitingForResponse = false;
        OnWillReconnect();
    }
    else
        Dispose();
}

void AbstractCommunicatorRequest::NoteReply(int requestId)
{
    // Unsent requests have id 0, and so do pushes, so without the zero test a push would mark them
    // as replied.
    if (requestId != 0 && requestId == _requestId)
        _replied = true;
}

Engine::Task<> AbstractCommunicatorRequest::DelayedRetryRequest()
{
    co_await Engine::DelayReal(std::chrono::milliseconds(RETRY_DELAY_MS));
    shared_from_this()->SendRequest();
}

/// Stays in the list for the rest of the frame, so that its duplicates are not sent.
Engine::Task<> AbstractCommunicatorRequest::DelayedDispose()
{
    co_await Engine::NextFrame();
    Dispose();
}

bool AbstractCommunicatorRequest::IsMergeable() const
{
    return std::ranges::any_of(_communicator->MergeableRequestTypes(), [&](const VessraRequestDescriptor& descriptor) {
        return descriptor.MessageType == _messageType && (!_data || Contains(_data, descriptor.Data));
    });
}

int AbstractCommunicatorRequest::FindSameRequestId() const
{
    for (const RequestPtr& earlier : _communicator->Requests())
    {
        // The list is oldest first, so stopping here leaves only earlier requests to share with.
        // If one with id 5 asked for {a: 1, b: 2}, a request for {a: 1} takes over id 5. A match
        // that is itself unsent gives 0, and the caller then sends its own.
        if (earlier.get() == this)
            break;
        if (!earlier->_replied && earlier->_messageType == _messageType && Contains(earlier->_data, _data))
            return earlier->_requestId;
    }
    return 0;
}

}
