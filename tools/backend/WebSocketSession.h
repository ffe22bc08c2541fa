/*
 * Carries a session's envelopes over one WebSocket. Send packs and frames an envelope, heeding
 * takesCompressed as it stands at that moment, so a login changes what follows it; SendRaw skips
 * both steps, and closing is left to the socket.
 */
#pragma once

#include "backend/Framing.h"
#include "backend/Network.h"
#include "backend/Session.h"

#include <memory>
#include <utility>

namespace Backend
{

/// The server's end of a WebSocket connection.
class WebSocketSession : public Session
{
public:
    explicit WebSocketSession(std::shared_ptr<IWebSocket> socket) : _socket(std::move(socket)) {}

    void Send(const Json& envelope) override
    {
        _socket->Send(WriteWebSocketMessage(Payload::Pack(envelope, takesCompressed)));
    }

    void SendRaw(Engine::ByteView bytes) override { _socket->Send({bytes.begin(), bytes.end()}); }
    void Close() override { _socket->Close(); }
    bool IsClosed() const override { return !_socket->IsOpen(); }

private:
    std::shared_ptr<IWebSocket> _socket;
};

}
