#pragma once

#include "engine/core/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace Corvana::Vessra
{

/// What a `KcpConnection` needs of its socket. Any thread may call it, and no call blocks.
class IDatagramSocket
{
public:
    virtual ~IDatagramSocket() = default;

    /// Calls `done` later, with whether the socket opened, unless it is disposed first.
    virtual void Connect(std::string host, std::uint16_t port, std::function<void(bool)> done) = 0;
    virtual bool Connected() const = 0;

    /// When that fails, closes the socket and throws `Engine::SocketError`.
    virtual void Send(Engine::ByteView datagram) = 0;

    /// Takes a waiting datagram and gives its whole size, even one that exceeds the buffer's.
    virtual std::optional<std::size_t> Receive(std::span<std::uint8_t> buffer) = 0;

    virtual void Dispose() = 0;
};

}
