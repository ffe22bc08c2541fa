#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Time.h"
#include "framework/util/http/IHttpClient.h"
#include "vessra/core/transport/Transport.h"

#include <deque>
#include <string>

namespace Corvana::Vessra
{

/// The transport of last resort: each envelope is POSTed as JSON, one at a time, and the reply's body holds the
/// answers. There is no socket, so a successful test request stands for "connected", and pings keep the server's
/// session alive. It runs on the main thread; only the transfers and the parsing happen on workers.
class HttpTransport final : public Transport
{
public:
    static constexpr const char* API_PATH = "api/v1/request/";
    static constexpr const char* PREFS_PERSISTENT_CLIENT_ID = "Vessra.Http.PersistentClientId";

    HttpTransport(std::shared_ptr<VessraConfig> config, VessraAnalyticsTracker& analytics);

    bool Started() const override { return _started; }
    bool Connected() const override { return _connected; }
    bool ConnectionEstablished() const override { return _connectionEstablished; }
    bool ConnectionVerified() const override { return _connectionEstablished; }

    void Connect() override;

    /// Does not stop a connection test that is still running; `Dispose` does.
    void Disconnect() override;

    void SendMessage(VessraObjectPtr message) override;
    void SendBatch(std::vector<VessraObjectPtr> messages) override;
    void Dispose() override;

private:
    struct Request
    {
        std::string type;
        int id = 0;
        std::string json;
        std::string maskedJson;
    };

    Engine::Task<> SendHandshake(std::string address);
    Engine::Task<bool> TestConnection(std::string uri);
    void ConfirmConnectionEstablished();
    Engine::Task<> Heartbeat(Engine::Seconds interval);
    void RefreshSession();

    Engine::Task<> SendQueuedRequests();
    Engine::Task<> DoSendRequest(Request request);
    void ProcessMessage(const VessraObjectPtr& reply);
    void InternalProcessMessage(const VessraObjectPtr& envelope);
    void LogMasked(const VessraObject& message) const;

    void GiveUpAddress();
    void InternalDisconnect();

    std::unique_ptr<Framework::IHttpClient> _client;
    const std::string _persistentClientId;
    std::string _baseUrl;
    Engine::Seconds _sessionAliveTill{};
    bool _started = false;
    bool _connected = false;
    bool _connectionEstablished = false;

    /// The first request is the one in flight.
    std::deque<Request> _requests;

    /// Owns the connection test, the heartbeat and the request in flight, and ends with the connection.
    Engine::Scope _connection;
};

}
