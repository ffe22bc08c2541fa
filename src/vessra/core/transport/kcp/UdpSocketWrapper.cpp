/*
 * Opens a UDP socket on a pool thread and passes datagrams through it under one lock, so sends,
 * receives and disposal do not overlap. `Connect` posts the blocking open and returns at once; the
 * job stores the socket and then reports whether it got one. A null socket stands for not yet
 * open, failed, dropped after a send error or disposed, and then `Send` does nothing and `Receive`
 * yields nothing.
 */
#include "vessra/core/transport/kcp/UdpSocketWrapper.h"

#include "engine/core/ThreadPool.h"
#include "vessra/core/services/VessraServices.h"

namespace Corvana::Vessra
{

UdpSocketWrapper::UdpSocketWrapper() : _logger(VessraServices::LogService().GetLogger("UdpSocketWrapper")) {}

void UdpSocketWrapper::Connect(std::string host, std::uint16_t port, std::function<void(bool)> done)
{
    _logger->LogTrace("connect to {0}:{1}", host, port);
    // The captured `self` keeps the wrapper alive until the job has run.
    Engine::ThreadPool::Post([this, self = shared_from_this(), host = std::move(host), port, done = std::move(done)] {
        auto socket = Open(host, port);
        const bool opened = socket != nullptr;
        {
            const std::scoped_lock lock(_lock);
            // Disposed during the open: the new socket is dropped and `done` is not called.
            if (_disposed)
                return;
            _socket = std::move(socket);
        }
        // Called without the lock, so `done` may use the wrapper again.
        done(opened);
    });
}

std::unique_ptr<Engine::UdpSocket> UdpSocketWrapper::Open(const std::string& host, std::uint16_t port) const
{
    try
    {
        return Engine::UdpSocket::Open(host, port);
    }
    catch (const std::exception&)
    {
        _logger->LogTrace("Failed to resolve host: {0}", host);
        return nullptr;
    }
}

bool UdpSocketWrapper::Connected() const
{
    const std::scoped_lock lock(_lock);
    return _socket != nullptr;
}

void UdpSocketWrapper::Send(Engine::ByteView datagram)
{
    const std::scoped_lock lock(_lock);
    try
    {
        if (_socket)
            _socket->Send(datagram);
    }
    catch (const Engine::SocketError&)
    {
        // From here on `Connected` is false, and the caller learns the cause from the exception.
        _socket.reset();
        throw;
    }
}

std::optional<std::size_t> UdpSocketWrapper::Receive(std::span<std::uint8_t> buffer)
{
    const std::scoped_lock lock(_lock);
    try
    {
        return _socket ? _socket->Receive(buffer) : std::nullopt;
    }
    catch (const Engine::SocketError&)
    {
        // Typically a stray "port unreachable". If the server really is gone, the time-out will tell.
        return std::nullopt;
    }
}

void UdpSocketWrapper::Dispose()
{
    const std::scoped_lock lock(_lock);
    _disposed = true;
    _socket.reset();
}

}
