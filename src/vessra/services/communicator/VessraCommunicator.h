#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scope.h"
#include "vessra/core/client/SafeEventRaiser.h"
#include "vessra/core/client/VessraClient.h"
#include "vessra/services/communicator/AbstractCommunicatorRequest.h"
#include "vessra/services/communicator/ConnectionAnalytics.h"
#include "vessra/services/communicator/VessraRequestDescriptor.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvana::Vessra
{

/// The game's connection to the backend. It starts the client, starts it again when the connection is lost, and keeps
/// the requests that are under way. Main thread only.
///
/// One handler's error keeps no event from the others, and a handler may dispose or destroy the communicator.
class VessraCommunicator
{
public:
    /// In milliseconds. Each attempt waits one `RETRY_INIT_CLIENT_DELAY` longer than the last, plus a random share.
    static constexpr int RETRY_INIT_CLIENT_DELAY = 500;
    static constexpr int RETRY_INIT_CLIENT_MIN_DELAY = 500;
    static constexpr int RETRY_INIT_CLIENT_MAX_DELAY = 10000;
    static constexpr int RETRY_INIT_CLIENT_RANDOM_DELAY = 500;

    explicit VessraCommunicator(std::shared_ptr<VessraConfig> config,
                                VessraClient::TransportFactory createTransport = CreateTransport);
    ~VessraCommunicator();

    Engine::Event<> ConnectionSucceeded;
    /// The flag tells whether the communicator will try again by itself.
    Engine::Event<bool> ConnectionFailed;
    /// Every reply and push: message type, error code, data (null for none) and request id (0 for a push).
    Engine::Event<const std::string&, const std::string&, const VessraObjectPtr&, int> MessageReceived;
    Engine::Event<> PreDestroy;

    /// Tells communicators apart in the log.
    const int InstanceId;
    /// Whether a request that needs a login waits for the next one, rather than answering "notReady".
    bool AllowRequestsToWaitForLogin = true;
    int RestoreConnectionAttempts = 3;

    void Start();
    /// Closes an open connection and gives up reconnecting. An attempt that is under way goes on.
    void Disconnect();
    /// Raises `PreDestroy`, but not `ConnectionFailed`.
    void Dispose();
    /// Drops every pending request without answering it.
    void DisposeRequests();

    /// Null before `Start` and after `Dispose`.
    VessraClient* Client() const { return _client.get(); }
    /// Oldest first.
    const std::vector<RequestPtr>& Requests() const { return _requests; }
    std::vector<VessraRequestDescriptor>& MergeableRequestTypes() { return _mergeableRequestTypes; }

    bool Connected() const { return _client && _client->Connected(); }
    bool ConnectedKcp() const { return _client && _client->UdpClientConnected(); }
    bool ConnectedWebSocket() const { return _client && _client->WebSocketConnected(); }
    bool ConnectedHttp() const { return _client && _client->HttpClientConnected(); }
    bool LoggedIn() const { return _client && _client->LoggedIn(); }
    std::optional<std::string> ConnectionId() const;
    Engine::Seconds CurrentRequestElapsed() const;

    /// Unknown until the backend has said, and while not logged in.
    std::optional<bool> RoomJoined() const { return LoggedIn() ? _roomJoined : std::nullopt; }

    bool BatchMode() const { return _client && _client->BatchMode(); }
    void SetBatchMode(bool on);

private:
    friend class AbstractCommunicatorRequest;

    void InitClient();
    void CreateClient();
    Engine::Task<> DelayedInitClient();

    void OnClientConnectionOpened();
    void OnClientConnectionClosed();
    void OnInternalClientConnectionClosed();
    void OnClientUdpConnectionFailed();
    void OnMessageReceived(const std::string& messageType, const std::string& errorCode, const VessraObjectPtr& data,
                           int requestId);
    void OnConnectionFailed();

    void TrackRoomState(const std::string& messageType, const std::string& errorCode);
    void DisposeRoomRequests();

    const std::shared_ptr<VessraConfig> _config;
    const VessraClient::TransportFactory _createTransport;
    VessraAnalyticsTracker& _analytics;
    ConnectionAnalytics _connectionAnalytics;
    const std::shared_ptr<Framework::ILogger> _logger;
    const SafeEventRaiser _safeEventRaiser;

    std::unique_ptr<VessraClient> _client;
    std::vector<RequestPtr> _requests;
    std::vector<VessraRequestDescriptor> _mergeableRequestTypes;
    std::optional<bool> _roomJoined;
    int _restoreConnectionAttempt = 0;
    bool _disconnecting = false;
    bool _disposed = false;

    Engine::Scope _delayedInit;
    /// Lasts while the client is ours. Whatever goes on after raising an event checks it first.
    Engine::Scope _clientScope;
};

}
