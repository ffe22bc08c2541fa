/*
 * Carries envelopes over one WebSocket at a time. Outgoing messages and batches wait in two
 * queues, and spaced passes each send at most one of both. Openings, closes and incoming bytes are
 * posted to `_reports`, so listeners do not run inside the socket's own callbacks. Once logged in,
 * sending the last queued message starts a timer; if nothing arrives in time, a ping decides
 * whether the connection is reported as closed. The lock guards the socket, the queues, the
 * heartbeat and the check's stop source.
 */
#include "vessra/core/transport/websocket/WebSocketTransport.h"

#include "engine/net/Timeouts.h"
#include "vessra/core/config/VessraConfig.h"
#include "vessra/core/services/LogUtil.h"
#include "vessra/core/services/VessraAnalyticsTracker.h"
#include "vessra/core/transport/websocket/LibraryWebSocketWrapper.h"
#include "vessra/core/transport/websocket/WebSocketClientWrapper.h"
#include "vessra/core/transport/websocket/WebSocketFraming.h"
#include "vessra/core/transport/websocket/WebSocketHeartbeat.h"

#include <utility>

namespace Corvana::Vessra
{

using Engine::Bytes;

namespace
{

constexpr std::chrono::milliseconds SEND_INTERVAL{100};
constexpr std::chrono::milliseconds CHECK_CONNECTION_TIMEOUT{5000};

/// The first element, or an empty one.
template <typename T>
T TakeFirst(std::deque<T>& queue)
{
    // `SendTask` takes the empty vector or null pointer as nothing to send.
    if (queue.empty())
        return {};
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

std::shared_ptr<WebSocketWrapper> MakeWrapper(const VessraConfig& config)
{
    if (config.WebSocketImplementation() == VessraConfig::WebSocketImplementations::SystemWebSocket)
        return std::make_shared<WebSocketClientWrapper>();
    return std::make_shared<LibraryWebSocketWrapper>();
}

}

WebSocketTransport::WebSocketTransport(std::shared_ptr<VessraConfig> config, VessraAnalyticsTracker& analytics)
    : Transport("WebSocketTransport", std::move(config), analytics), _sendPasses(SEND_INTERVAL)
{
}

std::shared_ptr<WebSocketTransport> WebSocketTransport::Self()
{
    return std::static_pointer_cast<WebSocketTransport>(shared_from_this());
}

template <typename... Args>
auto WebSocketTransport::Weakly(void (WebSocketTransport::*method)(Args...))
{
    // The transport is held weakly, so a socket or timer that outlives it calls nothing.
    return [weak = std::weak_ptr(Self()), method](Args... arguments) {
        if (const auto self = weak.lock())
            std::invoke(method, self, arguments...);
    };
}

std::shared_ptr<WebSocketWrapper> WebSocketTransport::WebSocket() const
{
    const std::scoped_lock lock(_lock);
    return _webSocket;
}

bool WebSocketTransport::Connected() const
{
    const auto webSocket = WebSocket();
    return webSocket && webSocket->IsConnected();
}

void WebSocketTransport::Connect()
{
    const auto webSocket = MakeWrapper(*_config);
    {
        const std::scoped_lock lock(_lock);
        // With a socket already in place, or after disposal, the wrapper just made is dropped
        // unused.
        if (_webSocket || _disposed)
            return;
        // Stored before the open starts, because `OnWebSocketConnected` ignores an opening when
        // there is no socket.
        _webSocket = webSocket;
    }
    const std::string url = _config->GetWebSocketUrl().value_or("");
    _logger->LogTrace("WebSocket Connect to {0}", url);
    SetInfo({TransportProtocol::WebSocket, webSocket->ClassName()});
    _analytics.SetConnectionUrl(url);

    // The handlers are added before `Connect`, so that an event raised during that call is not
    // missed.
    webSocket->OnConnectionOpened.Add(_subscriptions, Weakly(&WebSocketTransport::OnWebSocketConnected));
    webSocket->OnConnectionClosed.Add(_subscriptions, Weakly(&WebSocketTransport::OnWebSocketClosed));
    webSocket->ProcessMessage.Add(_subscriptions, Weakly(&WebSocketTransport::ProcessWebSocketMessage));
    try
    {
        webSocket->Connect(url);
    }
    catch (const std::exception& error)
    {
        // A connect that throws reports neither an opening nor a close of its own. Reported as a close, it sends the
        // client on to the next address instead of leaving it waiting for ever on one that never opens.
        _logger->LogTrace("Failed to connect to {url} - {error}", url, error.what());
        OnWebSocketClosed();
    }
}

void WebSocketTransport::Disconnect()
{
    std::unique_lock lock(_lock);
    // Taken out under the lock, so that of two simultaneous calls only one disposes the socket.
    const auto webSocket = std::exchange(_webSocket, nullptr);
    _connected = false;
    _loggedIn = false;
    // The stop methods below take the lock themselves.
    lock.unlock();

    StopSendTask();
    StopHeartbeat();
    if (webSocket)
        webSocket->Dispose();
}

void WebSocketTransport::OnWebSocketConnected()
{
    {
        const std::scoped_lock lock(_lock);
        // Disconnected while the socket was opening: going on would set `_connected` with no
        // socket behind it.
        if (!_webSocket)
            return;
        _connected = true;
    }
    _logger->LogTrace("OnWebSocketConnected");
    _reports.Post([self = Self()] { self->RaiseOpened(); });
}

void WebSocketTransport::OnWebSocketClosed()
{
    _logger->LogTrace("OnWebSocketClosed");
    _loggedIn = false;
    // `_connected` is read now and not when the report runs, since `Disconnect` may clear it in
    // between.
    _reports.Post([self = Self(), wasEstablished = _connected.load()] {
        if (!self->Started())
            return;
        // An address that never opened gives way to the next; one that did open is kept.
        if (!wasEstablished)
            self->_config->NextWebSocketUrl();
        self->RaiseClosed();
    });
}

void WebSocketTransport::ProcessWebSocketMessage(const Bytes& bytes)
{
    // A message too short for a header is dropped and does not count as a sign of life.
    if (bytes.size() < WebSocketFraming::HEADER_SIZE)
        return;
    // Stopped on arrival and not after decoding, so a slow handler is not mistaken for a dead
    // connection.
    StopCheckConnection();
    _reports.Post([self = Self(), bytes] { self->ProcessMessage(bytes); });
}

void WebSocketTransport::ProcessMessage(Engine::ByteView bytes)
{
    _logger->LogTrace("ProcessWebSocketMessage");
    VessraObjectPtr record;
    try
    {
        record = WebSocketFraming::ReadMessage(bytes, _messageCompressor);
    }
    catch (const std::exception& error)
    {
        return _logger->LogError("ProcessMessage - A message could not be decoded: {0}", error.what());
    }
    RaiseReceived(std::move(record));

    // Reached only after a successful decode, so an unreadable message does not put off the next
    // ping.
    const std::scoped_lock lock(_lock);
    if (_heartbeat)
        _heartbeat->ResetHeartbeatTimer();
}

void WebSocketTransport::SendMessage(VessraObjectPtr message)
{
    const std::scoped_lock lock(_lock);
    _sendMessages.push_back(std::move(message));
    // A pass takes the head of both queues, so as many passes are needed as the longer queue has
    // entries. With two batches waiting, the first two messages share their passes and only the
    // third posts a new one.
    if (_sendMessages.size() > _batchMessages.size())
        _sendPasses.Post(Weakly(&WebSocketTransport::SendTask));
}

void WebSocketTransport::SendBatch(std::vector<VessraObjectPtr> messages)
{
    const std::scoped_lock lock(_lock);
    _batchMessages.push_back(std::move(messages));
    // The same rule from the other side: with one message waiting, the first batch joins its pass.
    if (_batchMessages.size() > _sendMessages.size())
        _sendPasses.Post(Weakly(&WebSocketTransport::SendTask));
}

void WebSocketTransport::SendTask()
{
    std::unique_lock lock(_lock);
    const auto webSocket = _webSocket;
    // Both queues may be empty by now, as `StopSendTask` clears them without recalling the passes
    // already posted.
    const auto batch = TakeFirst(_batchMessages);
    const auto message = TakeFirst(_sendMessages);
    lock.unlock();

    try
    {
        // The batch goes ahead of the message, whichever was queued first. Without a socket, both
        // are discarded.
        if (webSocket && !batch.empty())
            DoSendBatch(*webSocket, batch);
        if (webSocket && message)
            DoSendRequest(*webSocket, message);
    }
    catch (...)
    {
        _logger->LogTrace("SendTask Exception: {0}", LogUtil::GetReducedException(std::current_exception()));
        _analytics.TrackError("WebSocket SendTask error", std::current_exception());
        // A failure, an item too long for a batch included, also discards everything still queued.
        StopSendTask();
    }
}

void WebSocketTransport::DoSendRequest(WebSocketWrapper& webSocket, const VessraObjectPtr& message)
{
    auto bytes = SerializeMessage(message);
    if (!bytes)
        return;

    std::unique_lock lock(_lock);
    // Only the last message in the queue starts a check, so a burst does not restart the timer
    // each time. Waiting batches do not count.
    const bool isLast = _sendMessages.empty();
    lock.unlock();
    // The check starts first, so that a quick reply finds it there to stop. Payments are slow by nature.
    if (isLast && !message->SafeGetString("t").starts_with("payment/"))
        StartCheckConnection();
    webSocket.SendRequest(std::move(*bytes));
}

void WebSocketTransport::DoSendBatch(WebSocketWrapper& webSocket, const std::vector<VessraObjectPtr>& messages)
{
    std::vector<Bytes> items;
    // A message that cannot be encoded is left out, and the others still go.
    for (const VessraObjectPtr& message : messages)
        if (auto bytes = SerializeMessage(message))
            items.push_back(std::move(*bytes));
    webSocket.SendRequest(WebSocketFraming::Batch(items));
}

std::optional<Bytes> WebSocketTransport::SerializeMessage(const VessraObjectPtr& message)
{
    try
    {
        const Engine::ByteView encoded = _messageSerializer.Serialize(message);
        if (!ShouldCompress(encoded.size()))
            return Bytes(encoded.begin(), encoded.end());
        _logger->LogTrace("compress message");
        return WebSocketFraming::Compressed(encoded);
    }
    catch (const std::exception& error)
    {
        _logger->LogError("A message could not be encoded: {0}", error.what());
        return std::nullopt;
    }
}

void WebSocketTransport::StopSendTask()
{
    // This takes the lock itself, so it comes before the lock below.
    StopCheckConnection();
    const std::scoped_lock lock(_lock);
    _sendMessages.clear();
    _batchMessages.clear();
}

void WebSocketTransport::SetLoggedIn(bool value)
{
    // Only a change from false to true starts a heartbeat. Setting false leaves a running one
    // alone.
    if (_loggedIn.exchange(value) != value && value && _heartbeatEnabled)
        StartHeartbeat();
}

void WebSocketTransport::SetHeartbeatEnabled(bool value)
{
    if (_heartbeatEnabled.exchange(value) == value)
        return;
    // If enabled before login, the heartbeat is started later by `SetLoggedIn`.
    if (!value)
        StopHeartbeat();
    else if (_loggedIn)
        StartHeartbeat();
}

void WebSocketTransport::StartHeartbeat()
{
    const std::scoped_lock lock(_lock);
    // Beats hold the heartbeat weakly, so letting go of the old one ends its chain before a new
    // one starts.
    _heartbeat.reset();
    if (!_webSocket || _webSocket->AutoPing())
    {
        // Without a socket, or with one that pings by itself, the setting turns itself off, and a
        // later login starts nothing until it is enabled again.
        _heartbeatEnabled = false;
        return;
    }
    _heartbeat = std::make_shared<WebSocketHeartbeat>(_webSocket, _analytics, _logger);
    _heartbeat->Start();
}

void WebSocketTransport::StopHeartbeat()
{
    const std::scoped_lock lock(_lock);
    _heartbeat.reset();
}

void WebSocketTransport::StartCheckConnection()
{
    if (!_loggedIn)
        return;
    const std::scoped_lock lock(_lock);
    // A stop request cannot be undone, so each check gets a fresh source. An earlier check still
    // runs at its time but finds its own token stopped.
    std::exchange(_checkConnectionCancellation, {}).request_stop();
    _badConnection = false;
    _checks.PostAfter(
        Engine::Timeouts::Of(CHECK_CONNECTION_TIMEOUT),
        std::bind_front(Weakly(&WebSocketTransport::CheckConnectionTask), _checkConnectionCancellation.get_token()));
}

void WebSocketTransport::StopCheckConnection()
{
    const std::scoped_lock lock(_lock);
    _checkConnectionCancellation.request_stop();
    _badConnection = false;
}

void WebSocketTransport::CheckConnectionTask(std::stop_token check)
{
    std::unique_lock lock(_lock);
    const auto webSocket = _webSocket;
    // Tested under the lock that `StopCheckConnection` takes too, so a reply either cancels the
    // check here or clears `_badConnection` afterwards.
    if (check.stop_requested() || !webSocket)
        return;
    _badConnection = true;
    // `Ping` may answer before it returns, and `OnDisconnectDetected` then needs the lock.
    lock.unlock();

    _logger->LogTrace("CheckConnectionTask - Bad connection detected");
    // A `WebSocketClientWrapper` answers false at once, so with it the time-out alone leads to a
    // reported close.
    webSocket->Ping(Weakly(&WebSocketTransport::OnCheckAnswered));
}

void WebSocketTransport::OnCheckAnswered(bool pong)
{
    if (pong)
    {
        _badConnection = false;
        return _logger->LogTrace("CheckConnectionTask - pong received");
    }
    _logger->LogTrace("CheckConnectionTask - pong NOT received");
    OnDisconnectDetected();
}

void WebSocketTransport::OnDisconnectDetected()
{
    if (!Connected())
        return;
    _logger->LogTrace("CheckConnectionTask - Disconnect detected");
    // This only reports the close; the socket stays in place until `Disconnect`.
    OnWebSocketClosed();
}

}
