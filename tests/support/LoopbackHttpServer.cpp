/*
 * Serves scripted HTTP replies over real sockets. One thread accepts connections and gives each
 * its own thread, which reads one request, looks up a handler, sends the reply and shuts the
 * connection down. The handlers, the recorded requests and the release flag are shared under
 * `_mutex`. The destructor stops the accepting thread first, then wakes and joins the rest.
 */
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <ranges>
#include <sstream>
#include <system_error>

namespace Testing
{
namespace
{

using Request = LoopbackHttpServer::Request;

// Appends whatever has arrived, up to one buffer. False means that the peer has closed or that the
// read failed; callers treat both as the end.
bool ReceiveMore(int connection, std::string& received)
{
    std::array<char, 16384> buffer;
    const auto count = recv(connection, buffer.data(), buffer.size(), 0);
    if (count > 0)
        received.append(buffer.data(), count);
    return count > 0;
}

void SendAll(int connection, std::string_view data)
{
    while (!data.empty())
    {
        // May take only part of the data, hence the loop. Without `MSG_NOSIGNAL`, a client that
        // has hung up would raise SIGPIPE, which by default kills the test program.
        const auto count = send(connection, data.data(), data.size(), MSG_NOSIGNAL);
        if (count <= 0)
            return;
        data.remove_prefix(count);
    }
}

Request ParseHead(const std::string& head)
{
    Request request;
    std::istringstream lines(head);
    std::string line;
    lines >> request.Method >> request.Path;
    // Drops the rest of the request line, so that the loop below starts at the first header.
    std::getline(lines, line);
    // "/a?b=1" becomes the path "/a" and the query "b=1"; handlers are matched without the query.
    if (const auto mark = request.Path.find('?'); mark != std::string::npos)
    {
        request.Query = request.Path.substr(mark + 1);
        request.Path.resize(mark);
    }

    // The value stops at the carriage return, and the line feed left behind is skipped as white
    // space before the next name. The last value has no line end, because the caller cuts the head
    // off before it.
    for (std::string name; std::getline(lines >> std::ws, name, ':') && std::getline(lines >> std::ws, line, '\r');)
    {
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
        auto& value = request.Headers[name];
        value += value.empty() ? line : ", " + line;
    }
    return request;
}

std::optional<Request> ReceiveRequest(int connection)
{
    constexpr std::string_view HEAD_END = "\r\n\r\n";
    std::string received;
    while (received.find(HEAD_END) == std::string::npos)
        if (!ReceiveMore(connection, received))
            return std::nullopt;

    const auto headSize = received.find(HEAD_END);
    auto request = ParseHead(received.substr(0, headSize));
    // The last read may have run past the head. With 150 bytes received, a head of 100 and a
    // Content-Length of 80, 46 body bytes are already here, and the loop waits for the other 34.
    request.Body = received.substr(headSize + HEAD_END.size());
    if (const auto length = request.Headers.find("content-length"); length != request.Headers.end())
        while (request.Body.size() < std::stoul(length->second))
            if (!ReceiveMore(connection, request.Body))
                return std::nullopt;
    return request;
}

// Binds `socket` to a free port of loopback, and says which.
std::uint16_t BindToLoopback(int socket)
{
    // The port stays 0, which makes the system choose a free one; `getsockname` then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket, general, size) != 0 || getsockname(socket, general, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "Binding to loopback");
    return ntohs(address.sin_port);
}

std::string UrlAt(std::uint16_t port, std::string_view path)
{
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

}

LoopbackHttpServer::LoopbackHttpServer()
    : _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), _port(BindToLoopback(_listener))
{
    if (listen(_listener, SOMAXCONN) != 0)
        throw std::system_error(errno, std::generic_category(), "Listening on loopback");
    _acceptor = std::thread([this] { AcceptConnections(); });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // Makes the blocked `accept4` fail, which ends the accepting thread. The descriptor is closed
    // only after the join, so its number cannot be reused while that thread still uses it.
    shutdown(_listener, SHUT_RDWR);
    _acceptor.join();
    close(_listener);

    for (auto& [connection, thread] : _connections)
        shutdown(connection, SHUT_RDWR);
    // Threads waiting to send a held reply would otherwise never finish, and the joins below would
    // hang. Their connections are shut down already, so what they still send goes nowhere.
    Release();
    for (auto& [connection, thread] : _connections)
    {
        thread.join();
        close(connection);
    }
}

std::string LoopbackHttpServer::Url(std::string_view path) const
{
    return UrlAt(_port, path);
}

std::string LoopbackHttpServer::UnreachableUrl(std::string_view path)
{
    // The socket is kept, and never listens, so no other process can take its port.
    static const auto port = BindToLoopback(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return UrlAt(port, path);
}

void LoopbackHttpServer::Serve(std::string path, Reply reply)
{
    Handle(std::move(path), [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackHttpServer::Handle(std::string path, Handler handler)
{
    const std::scoped_lock lock(_mutex);
    _handlers[std::move(path)] = std::move(handler);
}

void LoopbackHttpServer::Release()
{
    const std::scoped_lock lock(_mutex);
    _released = true;
    _releasedChanged.notify_all();
}

std::vector<Request> LoopbackHttpServer::Requests() const
{
    const std::scoped_lock lock(_mutex);
    return _requests;
}

void LoopbackHttpServer::AcceptConnections()
{
    // `_connections` needs no lock: only this thread adds to it, and the destructor reads it after
    // joining this thread.
    for (int connection; (connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
        _connections.emplace_back(connection, [this, connection] { Converse(connection); });
}

void LoopbackHttpServer::Converse(int connection)
{
    if (const auto request = ReceiveRequest(connection))
        Send(connection, Answer(*request));
    // Ends the reply for the client but keeps the descriptor, which the destructor still shuts
    // down and closes by number.
    shutdown(connection, SHUT_RDWR);
}

LoopbackHttpServer::Reply LoopbackHttpServer::Answer(const Request& request)
{
    // Copied under the lock and called after it is released, so a handler may itself call `Serve`
    // or `Requests` without a deadlock.
    Handler handler;
    {
        const std::scoped_lock lock(_mutex);
        // Recorded before the handler runs, so requests that get a 404 or a held reply count too.
        _requests.push_back(request);

        // Of the beginnings that match, the longest sorts last.
        for (const auto& [path, candidate] : _handlers)
            if (path.ends_with('*') && request.Path.starts_with(path.substr(0, path.size() - 1)))
                handler = candidate;
        // An exact path wins over any that ends in "*".
        if (const auto exact = _handlers.find(request.Path); exact != _handlers.end())
            handler = exact->second;
    }
    return handler ? handler(request) : Reply{.Status = 404};
}

void LoopbackHttpServer::Send(int connection, const Reply& reply)
{
    auto head = fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n", reply.Status);
    if (reply.AnnouncesLength)
        head += fmt::format("Content-Length: {}\r\n", reply.Body.size());
    for (const auto& [name, value] : reply.Headers)
        head += fmt::format("{}: {}\r\n", name, value);

    if (reply.Held)
        WaitForRelease();
    // The cut applies before the hold, while Content-Length still announces the whole body. With a
    // body of 10, `CutAfter` 6 and `HeldAfter` 4, the client is told 10, gets 4, and after the
    // release gets 2 more.
    auto body = std::string_view(reply.Body).substr(0, reply.CutAfter.value_or(reply.Body.size()));
    const auto firstPart = body.substr(0, reply.HeldAfter.value_or(body.size()));
    SendAll(connection, fmt::format("{}\r\n{}", head, firstPart));
    if (reply.HeldAfter)
        WaitForRelease();
    SendAll(connection, body.substr(firstPart.size()));
}

void LoopbackHttpServer::WaitForRelease()
{
    std::unique_lock lock(_mutex);
    _releasedChanged.wait(lock, [this] { return _released; });
}

}
