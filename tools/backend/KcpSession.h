#pragma once

#include "backend/Framing.h"
#include "backend/Session.h"
#include "engine/net/KcpEngine.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Backend
{

/// The server's end of a KCP connection: answers the handshake and pings, joins chunks and opens batches.
class KcpSession : public Session
{
public:
    /// `now` is in milliseconds, here and below. A session that does not answer still acknowledges.
    KcpSession(std::function<void(Engine::ByteView)> sendDatagram, std::uint32_t now, bool answers = true);

    /// Whether a datagram from a stranger starts a connection, rather than belongs to one that is forgotten.
    static bool IsHandshake(Engine::ByteView datagram);

    /// The requests that this datagram completes. Throws when the client breaks the protocol.
    std::vector<Request> Receive(Engine::ByteView datagram, std::uint32_t now);
    /// Sends what is due, and closes a connection whose client is gone.
    void Tick(std::uint32_t now);

    void Send(const Json& envelope) override;
    void SendRaw(Engine::ByteView bytes) override;
    void Close() override;
    bool IsClosed() const override { return _closed; }

private:
    std::vector<Request> Handle(std::uint8_t header, Engine::ByteView content);
    std::vector<Request> Join(Engine::ByteView chunk);
    void SendPayload(const Payload& payload);
    void SendReliable(Engine::Bytes head, Engine::ByteView rest = {});

    Engine::KcpEngine _kcp;
    std::uint32_t _now;
    std::uint32_t _heardAt;
    Engine::Bytes _joined;
    std::uint8_t _nextChunk = 0;
    std::uint8_t _chunkedMessageId = 0;
    bool _closed = false;
    const bool _answers;
};

}
