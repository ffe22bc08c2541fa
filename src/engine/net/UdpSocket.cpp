/*
 * Sends and receives datagrams through a connected, non-blocking socket made on the network
 * thread's context. Open picks an address, after which the caller polls Receive until it gives
 * nothing. No asynchronous operation is started here, so sends and receives run on the calling
 * thread.
 */
#include "engine/net/UdpSocket.h"

#include "engine/net/HostName.h"
#include "engine/net/NetworkThread.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

namespace Engine
{

namespace asio = boost::asio;
using asio::ip::udp;

namespace
{

/// The socket is polled, so a whole window of datagrams should be able to wait in it.
constexpr int RECEIVE_BUFFER_BYTES = 4 * 1024 * 1024;

}

struct UdpSocket::Handle
{
    udp::socket socket{NetworkThread::Context()};
};

std::unique_ptr<UdpSocket> UdpSocket::Open(const std::string& host, std::uint16_t port)
{
    if (IsReservedInvalid(host))
        throw SocketError(make_error_code(asio::error::host_not_found).message());

    boost::system::error_code error;
    const auto addresses = udp::resolver(NetworkThread::Context())
                               .resolve(host, std::to_string(port), udp::resolver::numeric_service, error);
    if (error)
        throw SocketError(error.message());

    for (const auto& address : addresses)
    {
        auto handle = std::make_unique<Handle>();
        // Connecting UDP sends nothing. It only fixes the peer, so success does not show that
        // anyone listens.
        if (handle->socket.connect(address, error) || handle->socket.non_blocking(true, error))
            continue;
        // A refused size is ignored, since the socket works with a smaller buffer too.
        handle->socket.set_option(udp::socket::receive_buffer_size(RECEIVE_BUFFER_BYTES), error);
        return std::unique_ptr<UdpSocket>(new UdpSocket(std::move(handle)));
    }
    return nullptr;
}

UdpSocket::UdpSocket(std::unique_ptr<Handle> handle) : _handle(std::move(handle)) {}

UdpSocket::~UdpSocket() = default;

void UdpSocket::Send(ByteView datagram)
{
    boost::system::error_code error;
    _handle->socket.send(asio::buffer(datagram.data(), datagram.size()), 0, error);
    if (error && error != asio::error::would_block && error != asio::error::no_buffer_space)
        throw SocketError(error.message());
}

std::optional<std::size_t> UdpSocket::Receive(std::span<std::uint8_t> buffer)
{
    boost::system::error_code error;
    // On Linux, MSG_TRUNC gives the datagram's real length: 1500 bytes read into a 1200-byte
    // buffer return 1500, with 1200 filled in.
    const std::size_t size = _handle->socket.receive(asio::buffer(buffer.data(), buffer.size()), MSG_TRUNC, error);
    // Nothing is waiting. An empty datagram gives 0 instead.
    if (error == asio::error::would_block)
        return std::nullopt;
    if (error)
        throw SocketError(error.message());
    return size;
}

}
