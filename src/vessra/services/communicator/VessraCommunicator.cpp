/*
 * Owns the client and the pending requests, and restores a lost connection. `InitClient` creates
 * the client when there is none and connects it; the client's events then arrive through handlers
 * bound to `_clientScope`, which update the state, report to analytics and raise the
 * communicator's own events. A closed connection raises `ConnectionFailed` and, while attempts
 * remain, schedules a delayed return to `InitClient`. Handlers may dispose or destroy the
 * communicator, so code that continues after a raise tests a lifetime obtained before it.
 */
#include "vessra/services/communicator/VessraCommunicator.h"

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/core/Waits.h"
#include "vessra/core/config/VessraConfig.h"
#include "vessra/core/services/LogUtil.h"
#include "vessra/core/services/PackageInfo.h"
#include "vessra/core/services/VessraServices.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Corvana::Vessra
{

VessraCommunicator::VessraCommunicator(std::shared_ptr<VessraConfig> config,
                                       VessraClient::TransportFactory createTransport)
    : InstanceId(Engine::Random::Incidental().Range(0, std::numeric_limits<int>::max())), _config(std::move(config)),
      _createTransport(std::move(createTransport)),
      _analytics(VessraServices::Analytics().GetTracker(_config->ContextId())), _connectionAnalytics(_analytics),
      _logger(VessraServices::LogService().GetLogger("VessraCommunicator")),
      _safeEventRaiser([logger = _logger, id = InstanceId](int handler, const std::exception_ptr& error) {
          // The lambda holds copies of the logger and the id instead of `this`, so it does not
          // depend on the communicator still existing.
          logger->LogTrace("({0}) RaiseEvent - Error in the handler {1}: {2}", id, handler,
                           LogUtil::GetReducedException(error));
      })
{
    _logger->LogTrace("PACKAGE VERSION: {0}", PackageInfo::VERSION_NAME);
}

VessraCommunicator::~VessraCommunicator()
{
    // A `Start` after `Dispose` creates a new client, which needs disposing again. Requests made
    // after `Dispose` must go as well: they hold a raw pointer to this object, and their makers
    // may keep them longer.
    if (!_disposed || _client)
        Dispose();
    else if (!_requests.empty())
        DisposeRequests();
}

void VessraCommunicator::Start()
{
    InitClient();
}

void VessraCommunicator::Disconnect()
{
    _logger->LogTrace("({0}) Disconnect", InstanceId);
    _roomJoined.reset();
    // Set before the client is told to disconnect, so that a close event raised from that call
    // does not schedule a reconnect.
    _disconnecting = true;
    _delayedInit.Clear();
    if (Connected())
        _client->Disconnect();
}

void VessraCommunicator::Dispose()
{
    _logger->LogTrace("({0}) Dispose", InstanceId);
    _disposed = true;
    // Removing the client's handlers first is what keeps the disconnect below from raising
    // `ConnectionFailed`.
    _clientScope.Clear();
    Disconnect();
    DisposeRequests();

    const Engine::Lifetime alive = _clientScope.GetLifetime();
    _safeEventRaiser.RaiseEvent(PreDestroy);
    if (!alive.IsAlive())
        return;
    // Moving the client into a local leaves `_client` null while it is being disposed, so anything
    // called back from there sees no client.
    if (const auto client = std::move(_client))
        client->Dispose();
}

void VessraCommunicator::DisposeRequests()
{
    _logger->LogTrace("({0}) DisposeRequests", InstanceId);
    // Each request erases itself from `_requests` when disposed, so the loop runs over a list that
    // has been swapped out.
    for (const RequestPtr& request : std::exchange(_requests, {}))
        request->Dispose();
}

std::optional<std::string> VessraCommunicator::ConnectionId() const
{
    return _client ? std::optional(_client->ConnectionId()) : std::nullopt;
}

Engine::Seconds VessraCommunicator::CurrentRequestElapsed() const
{
    return _client ? _client->CurrentRequestElapsed() : Engine::Seconds();
}

void VessraCommunicator::SetBatchMode(bool on)
{
    if (_client)
        _client->SetBatchMode(on);
}

void VessraCommunicator::InitClient()
{
    _delayedInit.Clear();
    if (LoggedIn())
        return _logger->LogWarning("({0}) InitClient - already logged in", InstanceId);
    if (!_client)
        CreateClient();
    if (_client->Connected())
        return;

    // Connecting may raise events before it returns, and their handlers may dispose the
    // communicator, so the lifetime is taken before the call.
    const Engine::Lifetime alive = _clientScope.GetLifetime();
    _disconnecting = false;
    _client->Connect();
    if (alive.IsAlive())
        _connectionAnalytics.TrackStartConnection(_client->GetTransportInfo());
}

void VessraCommunicator::CreateClient()
{
    _client = std::make_unique<VessraClient>(_config, _createTransport);
    _client->ConnectionOpened.Add(_clientScope, this, &VessraCommunicator::OnClientConnectionOpened);
    _client->ConnectionClosed.Add(_clientScope, this, &VessraCommunicator::OnClientConnectionClosed);
    _client->InternalConnectionClosed.Add(_clientScope, this, &VessraCommunicator::OnInternalClientConnectionClosed);
    _client->UdpConnectionFailed.Add(_clientScope, this, &VessraCommunicator::OnClientUdpConnectionFailed);
    _client->MessageReceived.Add(_clientScope, this, &VessraCommunicator::OnMessageReceived);
}

Engine::Task<> VessraCommunicator::DelayedInitClient()
{
    _logger->LogTrace("({0}) WaitAndInitClient - start delay", InstanceId);
    // The first attempt with a random share of 200 waits 200 + 500 = 700 ms, and the third with
    // 400 waits 400 + 1500 = 1900 ms. The clamp keeps the result between 500 and 10000 ms.
    const int delay = Engine::Random::Incidental().Range(0, RETRY_INIT_CLIENT_RANDOM_DELAY) +
                      _restoreConnectionAttempt * RETRY_INIT_CLIENT_DELAY;
    co_await Engine::DelayReal(
        std::chrono::milliseconds(std::clamp(delay, RETRY_INIT_CLIENT_MIN_DELAY, RETRY_INIT_CLIENT_MAX_DELAY)));

    _logger->LogTrace("({0}) WaitAndInitClient - delay finished", InstanceId);
    // `InitClient` clears the scope that this task runs in, so the call has to stay last.
    InitClient();
}

void VessraCommunicator::OnClientConnectionOpened()
{
    _logger->LogTrace("({0}) Client connection opened", InstanceId);
    // Gives the next outage the full number of attempts again.
    _restoreConnectionAttempt = 0;
    _disconnecting = false;
    _connectionAnalytics.TrackConnected(_client->GetTransportInfo());
    _safeEventRaiser.RaiseEvent(ConnectionSucceeded);
}

void VessraCommunicator::OnClientConnectionClosed()
{
    _logger->LogTrace("({0}) [{1}] Client connection closed", InstanceId, _client->ConnectionId());
    _roomJoined.reset();
    // Has to come before `OnConnectionFailed`, which mutes the analytics when a reconnect follows.
    _connectionAnalytics.TrackDisconnected(_client->GetTransportInfo(), _client->ConnectionId());

    const Engine::Lifetime alive = _clientScope.GetLifetime();
    OnConnectionFailed();
    // By now requests already sent have heard of the failure and answered "notReady". The rest,
    // including those that began to wait for a reconnect, are dropped without an answer.
    if (alive.IsAlive())
        DisposeRequests();
}

void VessraCommunicator::OnInternalClientConnectionClosed()
{
    _logger->LogTrace("({0}) [{1}] Client internal event - connection closed", InstanceId, _client->ConnectionId());
    DisposeRequests();
}

void VessraCommunicator::OnClientUdpConnectionFailed()
{
    _connectionAnalytics.TrackUdpDisconnected(_client->GetTransportInfo());
}

void VessraCommunicator::OnMessageReceived(const std::string& messageType, const std::string& errorCode,
                                           const VessraObjectPtr& data, int requestId)
{
    // The room state and the reply marks are updated before the event is raised. Handlers thus see
    // the new `RoomJoined`, and a request made by a handler cannot share an id whose reply has
    // already arrived.
    TrackRoomState(messageType, errorCode);
    for (const RequestPtr& request : _requests)
        request->NoteReply(requestId);

    // Taken before the raise because a handler may destroy the communicator, after which its
    // members can no longer be read.
    VessraAnalyticsTracker& analytics = _analytics;
    _safeEventRaiser.RaiseEvent(MessageReceived, messageType, errorCode, data, requestId);
    if (errorCode != "ok")
        analytics.TrackErrorCodeNotOk(messageType, errorCode, data);
}

void VessraCommunicator::OnConnectionFailed()
{
    // The counter returns to 0 only when a connection opens. With the default of 3, three failures
    // in a row each schedule an attempt, and the fourth passes false to the handlers.
    const bool willRestore = _restoreConnectionAttempt < RestoreConnectionAttempts && !_disconnecting;
    const Engine::Lifetime alive = _clientScope.GetLifetime();
    _safeEventRaiser.RaiseEvent(ConnectionFailed, willRestore);

    // A handler may have disconnected or disposed, and that is final.
    if (!willRestore || !alive.IsAlive() || _disconnecting)
        return;

    ++_restoreConnectionAttempt;
    _logger->LogTrace("({0}) Attempt to restore connection {1}", InstanceId, _restoreConnectionAttempt);
    _connectionAnalytics.MuteUntilConnected();
    if (!_delayedInit.HasTasks())
        _delayedInit.Run(DelayedInitClient());
}

void VessraCommunicator::TrackRoomState(const std::string& messageType, const std::string& errorCode)
{
    if (messageType != "room.join" && messageType != "room.dead")
        return;

    // Being in the room already counts as joined. A join with another error code, or "room.dead"
    // with any code, records false and drops the pending room requests.
    _roomJoined = messageType == "room.join" && (errorCode == "ok" || errorCode == "alreadyInRoom");
    if (!*_roomJoined)
        DisposeRoomRequests();
}

void VessraCommunicator::DisposeRoomRequests()
{
    _logger->LogTrace("({0}) DisposeRoomRequests", InstanceId);
    // The loop runs over a copy, since disposing a request erases it from `_requests`.
    for (const RequestPtr& request : std::vector(_requests))
    {
        if (request->MessageType().starts_with("room."))
            request->Dispose();
    }
}

}
