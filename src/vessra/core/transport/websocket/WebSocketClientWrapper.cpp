/*
 * Spaces out traffic with two pacers, one for outgoing messages and one for the events raised to
 * listeners. A send is queued and reaches the client later; an event waits its turn and is then
 * handed to the main thread.
 */
#include "vessra/core/transport/websocket/WebSocketClientWrapper.h"

#include "vessra/core/services/VessraServices.h"

namespace Corvana::Vessra
{
namespace
{

constexpr std::chrono::milliseconds MESSAGE_INTERVAL{50};

}

WebSocketClientWrapper::WebSocketClientWrapper(std::size_t receiveBufferSize, std::size_t messageBufferSize)
    : WebSocketWrapper(
          "WebSocketClientWrapper",
          {.keepAlive = true, .receiveBufferSize = receiveBufferSize, .messageBufferSize = messageBufferSize}),
      _sendQueue(MESSAGE_INTERVAL), _reports(MESSAGE_INTERVAL)
{
}

void WebSocketClientWrapper::SendRequest(Engine::Bytes bytes)
{
    if (!IsConnected())
        return;
    // The queue holds the client weakly, so a backlog does not keep it alive. Once it is gone, its
    // remaining messages are dropped.
    _sendQueue.Post([weak = std::weak_ptr(Client()), bytes = std::move(bytes)]() mutable {
        if (const auto client = weak.lock())
            client->Send(std::move(bytes));
    });
}

void WebSocketClientWrapper::Ping(std::function<void(bool)> callback)
{
    // False means here that no ping was sent, not that the server failed to answer.
    if (callback)
        callback(false);
}

void WebSocketClientWrapper::Report(std::function<void()> raise)
{
    // Events raised faster than the interval pile up: the last of ten raised together is handed
    // over about 450 ms after the first.
    _reports.Post([raise = std::move(raise)] { VessraServices::MainThreadRunner().RunInMainThread(raise); });
}

void WebSocketClientWrapper::LogEnding(Ending ending, const std::string& reason) const
{
    std::string text = reason;
    switch (ending)
    {
    case Ending::ConnectFailed: _logger->LogTrace("Connection failed: {0}", reason); break;
    case Ending::ServerClosed: text = "Server disconnected"; break;
    case Ending::SendFailed: text = "Send exception: " + reason; break;
    case Ending::ReceiveFailed: text = "Receive exception: " + reason; break;
    }
    _logger->LogTrace("[WebSocketWrapper] OnWebSocketClosed: {0}", text);
}

void WebSocketClientWrapper::LogTimeout() const
{
    LogEnding(Ending::ConnectFailed, "The connection timed out");
}

}
