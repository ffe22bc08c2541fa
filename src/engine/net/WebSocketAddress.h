#pragma once

#include <string>

namespace Engine
{

/// The pieces of a "wss://" URL.
struct WebSocketAddress
{
    /// A name or an IP address, without the brackets of IPv6.
    std::string host;
    std::string port;
    /// Host and port as the URL has them, for the Host header.
    std::string authority;
    std::string target;

    /// Throws `ArgumentException` for anything but a well-formed "wss://" URL.
    static WebSocketAddress Parse(const std::string& url);
};

}
