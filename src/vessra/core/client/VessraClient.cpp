/*
 * Runs one connection over a queue of transports and carries requests and replies across it.
 * Connect fills the queue, and a close or a failed start goes through FallBack to the next entry
 * until none is left. Transport reports hop to the main thread and are matched there against the
 * current transport. Outgoing messages get an id and client data, then leave at once or in a
 * batch; incoming ones pass through ProcessMessage to the events. Since a handler may reconnect or
 * destroy the client, code that continues after an event checks a lifetime first.
 */
#include "vessra/core/client/VessraClient.h"

#include "engine/core/Errors.h"
#include "vessra/core/config/VessraConfig.h"
#include "vessra/core/message/CredentialMask.h"
#include "vessra/core/services/LogUtil.h"
#include "vessra/core/services/VessraAnalyticsTracker.h"
#include "vessra/core/services/VessraServices.h"

#include <fmt/format.h>

#include <utility>

namespace Corvana::Vessra
{

using Framework::LogLevel;

VessraClient::VessraClient(std::shared_ptr<VessraConfig> config, TransportFactory createTransport)
    : _config(std::move(config)), _analytics(VessraServices::Analytics().GetTracker(_config->ContextId())),
      _logger(VessraServices::LogService().GetLogger("VessraClient")), _createTransport(std::move(createTransport)),
      _responseMonitor(_analytics)
{
}

VessraClient::~VessraClient()
{
    // Ending the scope first turns reports still queued for the main thread into no-ops, so none
    // of them touches a client that is gone.
    _scope.Clear();
    if (_transport)
        _transport->Dispose();
}

void VessraClient::Connect()
{
    if (_disposed)
        return;

    // Ends the lifetimes held by a fallback further up the stack, so that a handler calling
    // Connect does not leave two chains starting transports.
    _attempt.Clear();
    _transportQueue.clear();
    if (_config->CheckUdpAvailable())
        _transportQueue.push_back(TransportProtocol::Kcp);
    if (_config->CheckWebSocketAvailable())
        _transportQueue.push_back(TransportProtocol::WebSocket);
    if (_config->CheckHttpAvailable())
        _transportQueue.push_back(TransportProtocol::Http);
    StartNextTransport();
}

void VessraClient::Disconnect()
{
    _attempt.Clear();
    Disconnect(true);
}

void VessraClient::Dispose()
{
    // The flag is set before any event goes out, so a handler that calls Dispose or Connect from
    // here returns at once.
    if (std::exchange(_disposed, true))
        return;

    _attempt.Clear();
    _responseMonitor.Dispose();
    Disconnect(false);
}

Engine::Seconds VessraClient::CurrentRequestElapsed() const
{
    return _serverReactionStartTimestamp ? Engine::Time::Real() - *_serverReactionStartTimestamp : Engine::Seconds();
}

bool VessraClient::StartNextTransport()
{
    if (_transportQueue.empty())
        return false;

    // The entry is removed before the start, because a failing start calls FallBack, which comes
    // back here for the next one. The result is true even then: the nested call has already dealt
    // with the failure.
    const TransportProtocol protocol = _transportQueue.front();
    _transportQueue.pop_front();
    StartTransport(protocol);
    return true;
}

void VessraClient::StartTransport(TransportProtocol protocol)
{
    if (_transport && _transport->Started())
        return;

    // Taken before Disconnect, whose InternalConnectionClosed handler may call Connect or destroy
    // the client. The check after it reads only this local, so no member is touched in that case.
    const Engine::Lifetime attempt = _attempt.GetLifetime();
    Disconnect(false);
    if (!attempt.IsAlive())
        return;

    try
    {
        const auto transport = _createTransport(protocol, _config, _analytics);
        // Handlers and fields are in place before Connect, so a report made from inside it already
        // finds its transport current.
        transport->SetHandlers(HandlersFor(transport.get(), protocol));
        _transport = transport;
        _protocol = protocol;
        _connectionStartTimestamp = Engine::Time::Real();
        transport->Connect();
    }
    catch (const std::exception& error)
    {
        if (!attempt.IsAlive())
            return;
        _logger->LogWarning("The transport could not start: {0}", error.what());
        FallBack();
    }
}

/// A report waits its turn on the main thread, and by then its transport may no longer be the current one.
Transport::Handlers VessraClient::HandlersFor(const Transport* transport, TransportProtocol protocol)
{
    // The pointer to the transport is only compared, not dereferenced, so it may outlive its
    // object. The step itself uses the client, hence the lifetime check right before it runs.
    const auto onMainThread = [alive = _scope.GetLifetime()](std::function<void()> step) {
        VessraServices::MainThreadRunner().RunInMainThread([alive, step = std::move(step)] {
            if (alive.IsAlive())
                step();
        });
    };
    return {
        [=, this](Transport&) { onMainThread([=, this] { OnTransportOpened(transport); }); },
        [=, this](Transport&) { onMainThread([=, this] { OnTransportClosed(transport, protocol); }); },
        [=, this](VessraObjectPtr message) {
            onMainThread([=, this] {
                if (message && transport == _transport.get())
                    ProcessMessage(*message);
            });
        },
    };
}

void VessraClient::OnTransportOpened(const Transport* transport)
{
    if (transport != _transport.get())
        return;

    const Engine::Seconds elapsed = Engine::Time::Real() - _connectionStartTimestamp;
    if (_protocol == TransportProtocol::Kcp)
        _analytics.SetUdpConnectionTime(elapsed);
    _analytics.SetConnectionEstablishmentTime(elapsed);
    RaiseGuarded("ConnectionOpened", "", [this] { ConnectionOpened.Raise(); });
}

void VessraClient::OnTransportClosed(const Transport* transport, TransportProtocol protocol)
{
    const Engine::Lifetime alive = _scope.GetLifetime();
    // Raised before the check for the current transport, so a replaced KCP transport is reported
    // too. The handler may destroy the client, which is why alive is tested before _transport is
    // read.
    if (protocol == TransportProtocol::Kcp)
        Engine::RunGuarded([this] { UdpConnectionFailed.Raise(); });
    if (alive.IsAlive() && transport == _transport.get())
        FallBack();
}

void VessraClient::FallBack()
{
    // With KCP and HTTP available, the first close starts HTTP; the second finds the queue empty,
    // and only then is ConnectionClosed raised. If a handler has called Connect or Disconnect
    // meanwhile, this step stops.
    const Engine::Lifetime attempt = _attempt.GetLifetime();
    Disconnect(false);
    if (attempt.IsAlive() && !StartNextTransport())
        Disconnect(true);
}

void VessraClient::Disconnect(bool raiseEvent)
{
    // State is reset before any event, so handlers see a client that is logged out. The request
    // counter runs on, which keeps ids distinct across reconnects.
    _loggedIn = false;
    _connectionId.clear();
    _analytics.SetPingTime({});
    _analytics.SetServerReaction({});
    _responseMonitor.Stop();

    const Engine::Lifetime alive = _scope.GetLifetime();
    // The field is emptied before Dispose, so a close reported from inside it no longer matches
    // the current transport and starts no fallback.
    if (const auto transport = std::exchange(_transport, nullptr))
        transport->Dispose();
    if (alive.IsAlive())
        Engine::RunGuarded([this] { InternalConnectionClosed.Raise(); });
    if (alive.IsAlive() && raiseEvent)
        RaiseGuarded("ConnectionClosed", "", [this] { ConnectionClosed.Raise(); });
}

int VessraClient::SendRequest(std::string_view messageType, const VessraObjectPtr& data)
{
    const auto message = VessraObject::Make({{"t", messageType}});
    if (data)
        message->Set("data", data);
    return SendRequest(message);
}

int VessraClient::SendRequest(const VessraObjectPtr& message)
{
    if (!message || !Connected())
        return 0;

    const int id = ++_requestId;
    const auto envelope = std::make_shared<VessraObject>(*message);
    envelope->Set("id", id);
    AddClientData(*envelope);

    if (!_batchedRequests)
        DoSendRequest(envelope);
    else
    {
        _batchedRequests->push_back(envelope);
        if (_batchedRequests->size() >= MAX_BATCH_SIZE)
            FlushBatchedRequests();
    }
    return id;
}

/// Works on a copy of the data: the caller may send the same record again while a worker is still encoding it.
void VessraClient::AddClientData(VessraObject& envelope) const
{
    // Until login succeeds, each single request carries the key, but in a batch only the first
    // does: of three requests collected before login, the second and third find the batch
    // non-empty. SendRequest therefore has to call this before it adds the envelope.
    const bool needsKey = !_loggedIn && (!_batchedRequests || _batchedRequests->empty());
    const std::string& debugId = _config->DebugId();
    if (!needsKey && debugId.empty())
        return;

    const auto given = envelope["data"].Record();
    VessraObject data = given ? *given : VessraObject();
    if (needsKey)
        data.Set("ckey", _config->ClientKey());
    if (!debugId.empty())
        data.Set("debugID", debugId);
    envelope.Set("data", std::move(data));
}

void VessraClient::SetBatchMode(bool on)
{
    // Without this, switching on twice would replace the collected requests with an empty list.
    if (on == BatchMode())
        return;

    _logger->LogTrace("BatchMode = {0}", on ? "True" : "False");
    if (on)
        _batchedRequests.emplace();
    else
        DoSendBatch(*std::exchange(_batchedRequests, std::nullopt));
}

void VessraClient::FlushBatchedRequests()
{
    // Leaves an empty list rather than no list, so batch mode stays on. It must be on when this is
    // called.
    DoSendBatch(std::exchange(*_batchedRequests, {}));
}

void VessraClient::DoSendRequest(const VessraObjectPtr& message)
{
    if (_logger->IsEnabled(LogLevel::Trace))
        _logger->LogTrace("SendRequest - {0}", CredentialMask::Apply(*message).ToJSONString());

    // The bookkeeping comes first, because a transport may close from inside the send.
    _serverReactionStartTimestamp = Engine::Time::Real();
    _responseMonitor.Add(message->SafeGetValue<int>("id"), message->SafeGetValue<std::string>("t"));
    // This copy keeps the transport alive if the send closes it and _transport is cleared
    // meanwhile.
    const auto transport = _transport;
    transport->SendMessage(message);
}

void VessraClient::DoSendBatch(std::vector<VessraObjectPtr> messages)
{
    if (messages.empty() || !Connected())
        return;
    // A batch of one takes the single path, which also starts the reaction clock and registers the
    // request with the response monitor; a larger batch does neither.
    if (messages.size() == 1)
        return DoSendRequest(messages.front());

    if (_logger->IsEnabled(LogLevel::Trace))
    {
        for (const auto& message : messages)
            _logger->LogTrace("Request batched - {0}", CredentialMask::Apply(*message).ToJSONString());
    }
    _logger->LogTrace("DoSendBatch - {0} items", messages.size());
    const auto transport = _transport;
    transport->SendBatch(std::move(messages));
}

void VessraClient::ProcessMessage(const VessraObject& message)
{
    if (_serverReactionStartTimestamp)
        _analytics.SetServerReaction(CurrentRequestElapsed());

    const auto type = message.SafeGetValue<std::string>("t");
    const auto errorCode = message.SafeGetValue<std::string>("errorCode");
    const int id = message.SafeGetValue<int>("id");
    const int ackId = message.SafeGetValue<int>("ackID");
    const auto data = message["data"].Record();

    _responseMonitor.Remove(id, type);
    if (_logger->IsEnabled(LogLevel::Trace))
    {
        _logger->LogTrace("[{0}] ProcessMessage - {1} - {2} {3} {4}", _connectionId, id, type, errorCode,
                          data ? CredentialMask::Apply(*data).ToLibraryJSONString() : "");
    }

    const Engine::Lifetime alive = _scope.GetLifetime();
    // The login reply is handled before the general event, so MessageReceived listeners already
    // see the new login state. Once logged in, a further user.login reply is only an ordinary
    // message.
    if (!_loggedIn && type == "user.login")
        ProcessLoginResponse(errorCode, data);
    if (alive.IsAlive())
        InvokeMessageReceived(type, errorCode, id, data);
    // The acknowledgement goes through SendRequest, so it takes its own id, may wait in a batch,
    // and is skipped if a handler has disconnected.
    if (alive.IsAlive() && ackId > 0)
        SendRequest("ack.ack", VessraObject::Make({{"ackID", ackId}}));
}

void VessraClient::ProcessLoginResponse(const std::string& errorCode, const VessraObjectPtr& data)
{
    if (errorCode != "ok" && errorCode != "alreadyLoggedIn")
    {
        _logger->LogTrace("[{0}] ProcessMessage - Login Failed", _connectionId);
        RaiseGuarded("LoginFailed", fmt::format("[{}] ProcessMessage - ", _connectionId),
                     [&] { LoginFailed.Raise(errorCode); });
        return;
    }

    _logger->LogTrace("[{0}] ProcessMessage - Login Succeeded", _connectionId);
    // Everything is stored before LoginSucceeded, whose handler may read it. _transport is not
    // null here: the message came from the current transport, and no event has been raised since
    // that check.
    _loggedIn = true;
    _transport->SetLoggedIn(true);
    _connectionId = data ? data->SafeGetString("connectionID") : "";
    RaiseGuarded("LoginSucceeded", fmt::format("[{}] ProcessMessage - ", _connectionId),
                 [this] { LoginSucceeded.Raise(); });
}

void VessraClient::InvokeMessageReceived(const std::string& type, const std::string& errorCode, int id,
                                         const VessraObjectPtr& data)
{
    if (!MessageReceived.HasHandlers())
    {
        _logger->LogTrace("[{0}] ProcessMessage - no MessageReceived listeners", _connectionId);
        return;
    }
    RaiseGuarded("MessageReceived", fmt::format("[{}] ProcessMessage - {} - ", _connectionId, type),
                 [&] { MessageReceived.Raise(type, errorCode, data, id); },
                 {{"messageType", type}, {"errorCode", errorCode}});
}

void VessraClient::RaiseGuarded(std::string_view eventName, const std::string& logPrefix,
                                const std::function<void()>& raise, Engine::Json properties)
{
    // The handler that throws may have destroyed the client first.
    const auto logger = _logger;
    auto& analytics = _analytics;
    try
    {
        raise();
    }
    catch (...)
    {
        // The exception ends here, so the caller goes on as if the handler had returned. For
        // MessageReceived the tracked name is "MessageReceived invocation error".
        const std::string name = fmt::format("{} invocation error", eventName);
        logger->LogTrace("{0}{1}: {2}", logPrefix, name, LogUtil::GetReducedException(std::current_exception()));
        analytics.TrackError(name, std::current_exception(), std::move(properties));
    }
}

}
