#pragma once

#include "engine/core/Bytes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace Engine
{

struct SocketError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// A UDP socket that talks to one peer. Once open it never blocks. One thread at a time may use it.
class UdpSocket
{
public:
    /// Connects to the first of the host's addresses that allows it, or gives null when none does. Blocks while the
    /// name is resolved, and throws `SocketError` when it cannot be.
    static std::unique_ptr<UdpSocket> Open(const std::string& host, std::uint16_t port);
    ~UdpSocket();

    /// Throws `SocketError`. A datagram for which the system has no room is lost, like any other may be.
    void Send(ByteView datagram);

    /// Takes one waiting datagram and gives its whole size, which exceeds the buffer's when its end was cut off.
    /// Throws `SocketError`.
    std::optional<std::size_t> Receive(std::span<std::uint8_t> buffer);

private:
    struct Handle;
    explicit UdpSocket(std::unique_ptr<Handle> handle);

    std::unique_ptr<Handle> _handle;
};

}
