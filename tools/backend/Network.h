#pragma once

#include "backend/Messages.h"
#include "engine/core/Bytes.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace Backend
{

/// The ports on 127.0.0.1. HTTPS and WebSocket share the TLS one.
struct Ports
{
    std::uint16_t udp = 0;
    std::uint16_t tls = 0;
};

class IWebSocket
{
public:
    virtual ~IWebSocket() = default;
    virtual void Send(Engine::Bytes message) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

/// What the network tells the backend, always on the network's thread.
class INetworkListener
{
public:
    virtual ~INetworkListener() = default;
    virtual WebReply OnWebRequest(const WebRequest& request) = 0;
    /// Gives the receiver of the socket's messages, which may be empty to leave the socket unread.
    virtual std::function<void(Engine::ByteView)> OnWebSocket(std::shared_ptr<IWebSocket> socket) = 0;
    virtual bool AcceptsWebSockets() const = 0;
    virtual void OnDatagram(std::uint16_t clientPort, Engine::ByteView datagram) = 0;
    virtual void OnTick() = 0;
};

/// The backend's sockets and the one thread on which all of its work is done. The ports are held from construction to
/// destruction, also while it is not open, so that nobody else can take them in between.
class Network
{
public:
    /// A port of 0 is chosen by the system. Throws when a port is taken.
    Network(Ports ports, const std::filesystem::path& certificateFile);
    ~Network();

    Ports BoundPorts() const;

    /// Runs `job` on the network's thread and waits for it. What it throws reaches the caller.
    void Run(const std::function<void()>& job);

    // These are for the network's thread.
    void Open(INetworkListener& listener);
    /// Cuts every connection without a goodbye and refuses new ones. The listener hears nothing more.
    void Close();
    void SendDatagram(std::uint16_t clientPort, Engine::ByteView datagram);

private:
    class Sockets;
    std::unique_ptr<Sockets> _sockets;
};

}
