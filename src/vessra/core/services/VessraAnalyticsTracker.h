#pragma once

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "vessra/core/message/VessraValue.h"

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace Corvana::Vessra
{

class IMainThreadRunner;
class IVessraCommunicatorAnalyticsTracker;
class IVessraErrorsTracker;
class VessraAnalyticsService;

/// One backend context's connection timings, and its way to the game's analytics hub.
///
/// Until the hub is there and initialised, events are dropped, while the user id and the debug id wait. Any thread may
/// use a tracker. The timings never block, but the other calls keep a worker waiting for the main thread.
class VessraAnalyticsTracker
{
public:
    VessraAnalyticsTracker(const VessraAnalyticsService& service, int contextId, IVessraErrorsTracker* errorsTracker,
                           IVessraCommunicatorAnalyticsTracker* externalTracker);

    bool IsEnabled() const;

    /// From the last heartbeat to its answer.
    Engine::Seconds PingTime() const { return _pingTime; }
    void SetPingTime(Engine::Seconds time) { _pingTime = time; }

    /// From the last single request to the latest message received.
    Engine::Seconds ServerReaction() const { return _serverReaction; }
    void SetServerReaction(Engine::Seconds time) { _serverReaction = time; }

    Engine::Seconds ConnectionEstablishmentTime() const { return _connectionEstablishmentTime; }
    void SetConnectionEstablishmentTime(Engine::Seconds time) { _connectionEstablishmentTime = time; }

    Engine::Seconds UdpConnectionTime() const { return _udpConnectionTime; }
    void SetUdpConnectionTime(Engine::Seconds time) { _udpConnectionTime = time; }

    /// Connection events carry these, but no transport measures them.
    Engine::Seconds WebSocketTcpClientConnectionTime() const { return {}; }
    Engine::Seconds WebSocketSslAuthenticateTime() const { return {}; }
    Engine::Seconds WebSocketHandshakeTime() const { return {}; }
    std::optional<std::string> WebSocketDisconnectReason() const { return std::nullopt; }

    std::optional<std::string> ConnectionUrl() const;
    void SetConnectionUrl(std::optional<std::string> url);

    bool ConnectionEventsEnabled() const { return _connectionEventsEnabled; }
    void SetConnectionEventsEnabled(bool enabled) { _connectionEventsEnabled = enabled; }

    void SetExternalTracker(IVessraCommunicatorAnalyticsTracker* tracker);

    /// Only the user id of context 0 reaches the hub.
    void SetUserId(std::string uid);
    void SetDebugId(std::string id);

    /// Properties are a JSON object, or null for none.
    void TrackEvent(const std::string& name, Engine::Json properties = nullptr);
    void TrackError(const std::string& name, const std::exception_ptr& exception, Engine::Json properties = nullptr);

    /// Credentials in `data` are masked.
    void TrackErrorCodeNotOk(const std::string& messageType, const std::string& errorCode, const VessraObjectPtr& data);

private:
    using Hub = IVessraCommunicatorAnalyticsTracker;

    /// If the hub is ready, gives it the waiting ids and then calls `use`, all on the main thread.
    void WhenReady(const std::function<void(Hub&)>& use = {});
    bool CheckReady(Hub& hub);
    void SendEvent(Hub& hub, const std::string& name, Engine::Json& properties) const;
    void AddContext(Engine::Json& properties) const;

    const VessraAnalyticsService& _analyticsService;
    IMainThreadRunner& _mainThreadRunner;
    const int _contextId;
    IVessraErrorsTracker* const _errorsTracker;
    std::atomic<Hub*> _externalTracker;

    std::atomic<Engine::Seconds> _pingTime{};
    std::atomic<Engine::Seconds> _serverReaction{};
    std::atomic<Engine::Seconds> _connectionEstablishmentTime{};
    std::atomic<Engine::Seconds> _udpConnectionTime{};
    std::atomic<bool> _connectionEventsEnabled = true;

    mutable std::mutex _textsLock;
    std::optional<std::string> _connectionUrl;
    std::string _userId;
    std::string _debugId;
};

}
