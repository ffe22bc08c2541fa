/*
 * Declares a datagram socket that opens in the background and may be disposed while it is still
 * opening. A `shared_ptr` must own it, because `Connect` takes a reference to itself.
 */
#pragma once

#include "engine/net/UdpSocket.h"
#include "framework/util/logging/ILogger.h"
#include "vessra/core/transport/kcp/IDatagramSocket.h"

#include <memory>
#include <mutex>

namespace Corvana::Vessra
{

/// The real socket under a `KcpConnection`. It is opened on the thread pool, since resolving a name blocks.
class UdpSocketWrapper : public IDatagramSocket, public std::enable_shared_from_this<UdpSocketWrapper>
{
public:
    UdpSocketWrapper();

    void Connect(std::string host, std::uint16_t port, std::function<void(bool)> done) override;
    bool Connected() const override;
    void Send(Engine::ByteView datagram) override;
    std::optional<std::size_t> Receive(std::span<std::uint8_t> buffer) override;
    void Dispose() override;

private:
    std::unique_ptr<Engine::UdpSocket> Open(const std::string& host, std::uint16_t port) const;

    const std::shared_ptr<Framework::ILogger> _logger;
    mutable std::mutex _lock;
    std::unique_ptr<Engine::UdpSocket> _socket;
    // Never cleared once set, so an open that finishes late cannot bring the socket back.
    bool _disposed = false;
};

}
