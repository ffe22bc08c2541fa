#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Scope.h"
#include "engine/net/Strand.h"
#include "vessra/core/transport/Transport.h"
#include "vessra/core/transport/websocket/Pacer.h"

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <vector>

namespace Corvana::Vessra
{

class WebSocketHeartbeat;
class WebSocketWrapper;

/// Carries each envelope, or each batch of them, as one binary WebSocket message. When a request is followed by five
/// seconds of silence it pings the server, and without a pong it reports the connection closed.
class WebSocketTransport : public Transport
{
public:
    WebSocketTransport(std::shared_ptr<VessraConfig> config, VessraAnalyticsTracker& analytics);

    bool Started() const override { return WebSocket() != nullptr; }
    bool Connected() const override;
    bool ConnectionEstablished() const override { return _connected; }
    bool ConnectionVerified() const override { return _loggedIn; }

    void Connect() override;
    void Disconnect() override;
    void SendMessage(VessraObjectPtr message) override;
    void SendBatch(std::vector<VessraObjectPtr> messages) override;

    /// The heartbeat and the connection check work only after a login.
    void SetLoggedIn(bool value) override;

    bool HeartbeatEnabled() const { return _heartbeatEnabled; }
    void SetHeartbeatEnabled(bool value);

    /// The server has been silent since a request, and no pong has cleared it yet.
    bool BadConnection() const { return _badConnection; }
    void SetBadConnection(bool value) { _badConnection = value; }

private:
    std::shared_ptr<WebSocketTransport> Self();
    std::shared_ptr<WebSocketWrapper> WebSocket() const;
    /// A callback that calls `method` unless the transport is gone by then.
    template <typename... Args>
    auto Weakly(void (WebSocketTransport::*method)(Args...));

    void OnWebSocketConnected();
    void OnWebSocketClosed();
    void ProcessWebSocketMessage(const Engine::Bytes& bytes);
    void ProcessMessage(Engine::ByteView bytes);

    void SendTask();
    void DoSendRequest(WebSocketWrapper& webSocket, const VessraObjectPtr& message);
    void DoSendBatch(WebSocketWrapper& webSocket, const std::vector<VessraObjectPtr>& messages);
    /// Nothing for a message that cannot be encoded.
    std::optional<Engine::Bytes> SerializeMessage(const VessraObjectPtr& message);
    void StopSendTask();

    void StartHeartbeat();
    void StopHeartbeat();

    void StartCheckConnection();
    void StopCheckConnection();
    void CheckConnectionTask(std::stop_token check);
    void OnCheckAnswered(bool pong);
    void OnDisconnectDetected();

    std::atomic<bool> _connected = false;
    std::atomic<bool> _loggedIn = false;
    std::atomic<bool> _heartbeatEnabled = true;
    std::atomic<bool> _badConnection = false;

    mutable std::mutex _lock;
    std::shared_ptr<WebSocketWrapper> _webSocket;
    std::shared_ptr<WebSocketHeartbeat> _heartbeat;
    std::deque<VessraObjectPtr> _sendMessages;
    std::deque<std::vector<VessraObjectPtr>> _batchMessages;
    std::stop_source _checkConnectionCancellation;

    /// Each pass sends one batch and one single message, so as many are posted as the longer queue needs.
    Pacer _sendPasses;
    Engine::Strand _checks, _reports;
    Engine::Scope _subscriptions;
};

}
