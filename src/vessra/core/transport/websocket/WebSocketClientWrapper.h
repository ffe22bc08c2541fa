#pragma once

#include "vessra/core/transport/websocket/Pacer.h"
#include "vessra/core/transport/websocket/WebSocketWrapper.h"

#include <cstddef>

namespace Corvana::Vessra
{

/// The other WebSocket, chosen by `SystemWebSocket`: it keeps itself alive but cannot be asked to ping, handles one
/// message every 50 ms in each direction, and raises its events on the main thread.
class WebSocketClientWrapper : public WebSocketWrapper
{
public:
    explicit WebSocketClientWrapper(std::size_t receiveBufferSize = 4096, std::size_t messageBufferSize = 10240);

    bool AutoPing() const override { return true; }
    void SendRequest(Engine::Bytes bytes) override;
    void Ping(std::function<void(bool)> callback) override;

private:
    void Report(std::function<void()> raise) override;
    void LogEnding(Ending ending, const std::string& reason) const override;
    void LogTimeout() const override;

    Pacer _sendQueue, _reports;
};

}
