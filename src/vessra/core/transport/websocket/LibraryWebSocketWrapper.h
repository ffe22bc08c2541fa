#pragma once

#include "vessra/core/transport/websocket/WebSocketWrapper.h"

namespace Corvana::Vessra
{

/// The usual WebSocket: it sends at once, pings on request and raises its events on worker threads.
class LibraryWebSocketWrapper : public WebSocketWrapper
{
public:
    LibraryWebSocketWrapper() : WebSocketWrapper("LibraryWebSocketWrapper", {}) {}

    bool AutoPing() const override { return false; }
    void SendRequest(Engine::Bytes bytes) override;
    void Ping(std::function<void(bool)> callback) override;

private:
    void Report(std::function<void()> raise) override { raise(); }
    void LogEnding(Ending ending, const std::string& reason) const override;
    void LogTimeout() const override;
};

}
