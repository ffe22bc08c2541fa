#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Event.h"
#include "engine/net/WebSocketClient.h"
#include "framework/util/logging/ILogger.h"

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>

namespace Corvana::Vessra
{

/// A WebSocket as the transport sees it: whole binary messages, a ping, and a connect that gives up in time. Its two
/// kinds differ in how they keep the connection alive and where they raise their events. It is held by a `shared_ptr`,
/// and any thread may call it.
class WebSocketWrapper : public std::enable_shared_from_this<WebSocketWrapper>
{
public:
    static constexpr std::chrono::milliseconds CONNECTION_TIMEOUT{5000};

    virtual ~WebSocketWrapper() = default;

    Engine::Event<> OnConnectionOpened;
    /// An attempt failed or timed out, or an open connection ended. `Disconnect` does not raise it.
    Engine::Event<> OnConnectionClosed;
    Engine::Event<const Engine::Bytes&> ProcessMessage;

    const std::string& ClassName() const { return _className; }
    /// Whether it keeps the connection alive by itself.
    virtual bool AutoPing() const = 0;
    bool IsConnected() const;

    /// Returns at once. Throws `Engine::ArgumentException` for a malformed address.
    void Connect(const std::string& url);
    void Disconnect() { Release({}); }
    void Dispose();

    /// Does nothing unless connected.
    virtual void SendRequest(Engine::Bytes bytes) = 0;
    /// Calls `callback` once, with whether a pong came.
    virtual void Ping(std::function<void(bool)> callback) = 0;

protected:
    using Ending = Engine::WebSocketClient::Ending;

    WebSocketWrapper(std::string className, const Engine::WebSocketOptions& options);

    /// Null when there is no connection or attempt.
    std::shared_ptr<Engine::WebSocketClient> Client() const;

    /// Has `raise` called, on the thread where this kind raises its events, after those before it.
    virtual void Report(std::function<void()> raise) = 0;
    virtual void LogEnding(Ending ending, const std::string& reason) const = 0;
    virtual void LogTimeout() const = 0;

    const std::shared_ptr<Framework::ILogger> _logger;

private:
    Engine::WebSocketClient::Callbacks CallbacksFor(const std::stop_token& attempt);
    void WaitForConnection(const std::stop_token& attempt);
    /// Ends `attempt`, or whichever is current for an empty token. False if it had already ended.
    bool Release(const std::stop_token& attempt);
    void ReportClosed();

    const std::string _className;
    const Engine::WebSocketOptions _options;
    mutable std::mutex _lock;
    std::shared_ptr<Engine::WebSocketClient> _webSocket;
    std::stop_source _cancellation;
};

}
