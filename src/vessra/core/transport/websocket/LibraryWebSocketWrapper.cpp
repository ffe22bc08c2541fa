/*
 * Passes sends and pings straight to the client while it is open, and writes the trace lines for
 * each way a connection can end.
 */
#include "vessra/core/transport/websocket/LibraryWebSocketWrapper.h"

namespace Corvana::Vessra
{

void LibraryWebSocketWrapper::SendRequest(Engine::Bytes bytes)
{
    // A message for a client that is absent or not open is dropped without an error.
    if (const auto client = Client(); client && client->IsOpen())
        client->Send(std::move(bytes));
}

void LibraryWebSocketWrapper::Ping(std::function<void(bool)> callback)
{
    // Without an open client the callback gets false before this returns.
    if (const auto client = Client(); client && client->IsOpen())
        client->Ping(std::move(callback));
    else if (callback)
        callback(false);
}

void LibraryWebSocketWrapper::LogEnding(Ending ending, const std::string& reason) const
{
    if (ending != Ending::ServerClosed)
        _logger->LogTrace("OnWebSocketError: {0}", reason);
    _logger->LogTrace("OnWebSocketClosed: {0}", reason);
}

void LibraryWebSocketWrapper::LogTimeout() const
{
    _logger->LogTrace("WaitForConnection - Connection timed out");
    _logger->LogTrace("OnWebSocketClosed: {0}", "WebSocketWrapper - Connection timed out");
}

}
