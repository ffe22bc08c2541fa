#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Testing
{

/// A real HTTP server on 127.0.0.1 that answers as a test tells it to, and remembers what it was asked.
/// A path with no answer gets a 404. Handlers run on the server's threads.
///
///     LoopbackHttpServer server;
///     server.Serve("/version.json", {.Body = "{}"});
///     Fetch(server.Url("/version.json"));
class LoopbackHttpServer
{
public:
    struct Request
    {
        std::string Method;
        std::string Path;
        std::string Query;
        /// By lower-case name; a repeated header's values are joined by ", ".
        std::map<std::string, std::string> Headers;
        std::string Body;
    };

    struct Reply
    {
        int Status = 200;
        std::string Body;
        std::map<std::string, std::string> Headers;
        /// Sends nothing until `Release`.
        bool Held = false;
        /// Sends this much of the body, and the rest after `Release`.
        std::optional<std::size_t> HeldAfter;
        /// Closes the connection after this much of the body.
        std::optional<std::size_t> CutAfter;
        /// False leaves out Content-Length, so only the closing connection ends the body.
        bool AnnouncesLength = true;
    };

    using Handler = std::function<Reply(const Request&)>;

    LoopbackHttpServer();
    ~LoopbackHttpServer();

    std::uint16_t Port() const { return _port; }
    std::string Url(std::string_view path = "/") const;

    /// Sets or replaces the answer for `path`. A path that ends in "*" stands for all that begin like it.
    void Serve(std::string path, Reply reply);
    void Handle(std::string path, Handler handler);

    /// Lets held replies go, now and from now on.
    void Release();

    /// The requests received so far, oldest first.
    std::vector<Request> Requests() const;

    /// An address on loopback at which every connection is refused.
    static std::string UnreachableUrl(std::string_view path = "/");

private:
    void AcceptConnections();
    void Converse(int connection);
    Reply Answer(const Request& request);
    void Send(int connection, const Reply& reply);
    void WaitForRelease();

    int _listener;
    std::uint16_t _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _releasedChanged;
    bool _released = false;
    std::map<std::string, Handler> _handlers;
    std::vector<Request> _requests;
    std::vector<std::pair<int, std::thread>> _connections;
    std::thread _acceptor;
};

}
