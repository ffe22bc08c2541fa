/*
 * Runs one WebSocket attempt at a time and reports its end at most once. `Connect` ends the
 * previous attempt, and gives the new one a stop token that the client's callbacks and the timeout
 * both carry. Whichever of them first gets `Release` to return true reports the closure, and
 * whatever comes later finds the token stopped and stays silent. The events are raised through
 * `Report`, so their thread is the subclass's choice.
 */
#include "vessra/core/transport/websocket/WebSocketWrapper.h"

#include "engine/net/Strand.h"
#include "engine/net/Timeouts.h"
#include "vessra/core/services/VessraServices.h"

#include <utility>

namespace Corvana::Vessra
{

WebSocketWrapper::WebSocketWrapper(std::string className, const Engine::WebSocketOptions& options)
    : _logger(VessraServices::LogService().GetLogger(className)), _className(std::move(className)), _options(options)
{
}

// The caller gets its own reference, taken under the lock, so the client outlives a `Release` on
// another thread for as long as the caller uses it.
std::shared_ptr<Engine::WebSocketClient> WebSocketWrapper::Client() const
{
    const std::scoped_lock lock(_lock);
    return _webSocket;
}

bool WebSocketWrapper::IsConnected() const
{
    const auto client = Client();
    return client && client->IsOpen();
}

void WebSocketWrapper::Connect(const std::string& url)
{
    // Comes before the lock, because `Release` takes the same non-recursive mutex.
    Disconnect();
    const std::scoped_lock lock(_lock);
    // A fresh source leaves the old tokens stopped, and it must be in place before the next lines
    // take their tokens from it.
    _cancellation = {};
    _webSocket = std::make_shared<Engine::WebSocketClient>(url, CallbacksFor(_cancellation.get_token()), _options);
    WaitForConnection(_cancellation.get_token());
}

Engine::WebSocketClient::Callbacks WebSocketWrapper::CallbacksFor(const std::stop_token& attempt)
{
    const std::weak_ptr weak = shared_from_this();
    return {
        .opened =
            [weak, attempt] {
                if (const auto self = weak.lock(); self && !attempt.stop_requested())
                    self->Report([self] { self->OnConnectionOpened.Raise(); });
            },
        .received =
            [weak, attempt](Engine::Bytes message) {
                if (const auto self = weak.lock(); self && !attempt.stop_requested())
                    self->Report([self, bytes = std::move(message)] { self->ProcessMessage.Raise(bytes); });
            },
        .closed =
            [weak, attempt](Ending ending, const std::string& reason) {
                if (const auto self = weak.lock(); self && self->Release(attempt))
                {
                    self->LogEnding(ending, reason);
                    self->ReportClosed();
                }
            },
    };
}

void WebSocketWrapper::WaitForConnection(const std::stop_token& attempt)
{
    Engine::Strand().PostAfter(Engine::Timeouts::Of(CONNECTION_TIMEOUT), [weak = weak_from_this(), attempt] {
        // A timer left from an earlier attempt fails in `Release`, so it cannot end a newer one
        // that is still connecting.
        if (const auto self = weak.lock(); self && !self->IsConnected() && self->Release(attempt))
        {
            self->LogTimeout();
            self->ReportClosed();
        }
    });
}

void WebSocketWrapper::ReportClosed()
{
    Report([self = shared_from_this()] { self->OnConnectionClosed.Raise(); });
}

bool WebSocketWrapper::Release(const std::stop_token& attempt)
{
    const std::scoped_lock lock(_lock);
    // An empty token has no stop state and never counts as stopped, so `Disconnect` gets past this
    // test.
    if (attempt.stop_requested())
        return false;
    _cancellation.request_stop();
    return std::exchange(_webSocket, nullptr) != nullptr;
}

void WebSocketWrapper::Dispose()
{
    // The handlers go first, so a report that is already queued finds none of them to call.
    OnConnectionOpened.Clear();
    OnConnectionClosed.Clear();
    ProcessMessage.Clear();
    Disconnect();
}

}
