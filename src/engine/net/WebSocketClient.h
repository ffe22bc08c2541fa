#pragma once

#include "engine/core/Bytes.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Engine
{

struct WebSocketOptions
{
    /// Pings a quiet server by itself, and gives up on one that does not answer.
    bool keepAlive = false;
    /// The most that one read takes, and the first size of the buffer in which a message is gathered.
    std::size_t receiveBufferSize = 65536;
    std::size_t messageBufferSize = 0;
};

/// One WebSocket connection over TLS. The server's certificate must be trusted, as it is for HTTP, and must name the
/// host. Any thread may call it, and no call blocks. Destroying it closes the connection.
class WebSocketClient
{
public:
    /// A longer message ends the connection.
    static constexpr std::size_t MAX_MESSAGE_BYTES = 16 * 1024 * 1024;
    static constexpr std::chrono::milliseconds PONG_TIMEOUT{5000};

    enum class Ending
    {
        ConnectFailed,
        ServerClosed,
        SendFailed,
        ReceiveFailed,
    };

    /// Called on the thread pool, one at a time and in order. One may still come just after the client is destroyed.
    struct Callbacks
    {
        std::function<void()> opened;
        std::function<void(Bytes message)> received;
        std::function<void(Ending ending, const std::string& reason)> closed;
    };

    /// Starts connecting, with no time limit. Throws `ArgumentException` for a malformed address.
    WebSocketClient(const std::string& url, Callbacks callbacks, const WebSocketOptions& options = {});
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;
    ~WebSocketClient();

    bool IsOpen() const;

    /// Queues one binary message. It is dropped unless the connection is open.
    void Send(Bytes message);

    /// Calls `answered` once, like the other callbacks, with whether a pong came in time.
    void Ping(std::function<void(bool)> answered);

private:
    class Connection;
    std::shared_ptr<Connection> _connection;
};

}
