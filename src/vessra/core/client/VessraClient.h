#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Scope.h"
#include "engine/core/Time.h"
#include "vessra/core/client/ResponseMonitor.h"
#include "vessra/core/transport/CreateTransport.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvana::Vessra
{

/// The connection of one backend context. It numbers and batches requests, answers acknowledgements, recognises the
/// login reply, and falls back from KCP to WebSocket to HTTPS. It knows nothing of the backend's features.
///
/// It lives on the main thread: a transport's worker waits while its report is handled there. An event handler may
/// call any operation, and may destroy the client.
class VessraClient
{
public:
    static constexpr int VESSRA_VERSION = 6;
    static constexpr std::size_t MAX_BATCH_SIZE = 5;

    using TransportFactory = std::function<decltype(CreateTransport)>;

    explicit VessraClient(std::shared_ptr<VessraConfig> config, TransportFactory createTransport = CreateTransport);
    ~VessraClient();

    /// Every reply and push: message type, error code, data (null for none) and request id (0 for a push).
    Engine::Event<const std::string&, const std::string&, const VessraObjectPtr&, int> MessageReceived;
    Engine::Event<> ConnectionOpened;

    /// After `Disconnect`, or when the last transport has closed.
    Engine::Event<> ConnectionClosed;
    Engine::Event<> LoginSucceeded;
    Engine::Event<const std::string&> LoginFailed;

    /// Whenever a KCP transport closes, even one that had worked.
    Engine::Event<> UdpConnectionFailed;

    /// No pending request will be answered any more. Raised at every close and before every transport starts.
    Engine::Event<> InternalConnectionClosed;

    /// Starts again from the first configured transport, unless one is still running.
    void Connect();
    void Disconnect();

    /// Disconnects for good, without `ConnectionClosed`.
    void Dispose();

    /// The request's id, or 0 when there is no connection and nothing was sent. The caller's record is not changed.
    int SendRequest(std::string_view messageType, const VessraObjectPtr& data);

    /// The same for an envelope that already holds "t" and possibly "data".
    int SendRequest(const VessraObjectPtr& message);

    /// While on, requests are collected and travel `MAX_BATCH_SIZE` at a time. Switching it off sends the rest.
    bool BatchMode() const { return _batchedRequests.has_value(); }
    void SetBatchMode(bool on);

    bool Connected() const { return _transport && _transport->Connected(); }
    bool LoggedIn() const { return _loggedIn && Connected(); }
    bool UdpClientConnected() const { return ConnectedOver(TransportProtocol::Kcp); }
    bool WebSocketConnected() const { return ConnectedOver(TransportProtocol::WebSocket); }
    bool HttpClientConnected() const { return ConnectedOver(TransportProtocol::Http); }
    TransportInfo GetTransportInfo() const { return _transport ? _transport->Info() : TransportInfo(); }

    /// The name that the login reply gave this connection.
    const std::string& ConnectionId() const { return _connectionId; }

    /// Time since the last single request went out; zero when none has.
    Engine::Seconds CurrentRequestElapsed() const;

private:
    bool ConnectedOver(TransportProtocol protocol) const { return Connected() && _protocol == protocol; }

    bool StartNextTransport();
    void StartTransport(TransportProtocol protocol);
    Transport::Handlers HandlersFor(const Transport* transport, TransportProtocol protocol);
    void OnTransportOpened(const Transport* transport);
    void OnTransportClosed(const Transport* transport, TransportProtocol protocol);
    void FallBack();
    void Disconnect(bool raiseEvent);

    void AddClientData(VessraObject& envelope) const;
    void FlushBatchedRequests();
    void DoSendRequest(const VessraObjectPtr& message);
    void DoSendBatch(std::vector<VessraObjectPtr> messages);

    void ProcessMessage(const VessraObject& message);
    void ProcessLoginResponse(const std::string& errorCode, const VessraObjectPtr& data);
    void InvokeMessageReceived(const std::string& type, const std::string& errorCode, int id,
                               const VessraObjectPtr& data);
    void RaiseGuarded(std::string_view eventName, const std::string& logPrefix, const std::function<void()>& raise,
                      Engine::Json properties = {});

    const std::shared_ptr<VessraConfig> _config;
    VessraAnalyticsTracker& _analytics;
    const std::shared_ptr<Framework::ILogger> _logger;
    const TransportFactory _createTransport;
    ResponseMonitor _responseMonitor;

    std::deque<TransportProtocol> _transportQueue;
    std::shared_ptr<Transport> _transport;
    TransportProtocol _protocol = TransportProtocol::Undefined;
    bool _loggedIn = false;
    bool _disposed = false;
    std::string _connectionId;

    int _requestId = 0;
    std::optional<std::vector<VessraObjectPtr>> _batchedRequests;
    Engine::Seconds _connectionStartTimestamp{};
    std::optional<Engine::Seconds> _serverReactionStartTimestamp;

    /// Ends at every `Connect`, `Disconnect` and `Dispose`, so that a fallback step notices when a handler has
    /// overtaken it.
    Engine::Scope _attempt;

    /// Ends with the client. Whatever goes on after raising an event checks it first.
    Engine::Scope _scope;
};

}
