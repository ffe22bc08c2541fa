#pragma once

#include <string>

namespace Corvana::Vessra
{

enum class TransportProtocol
{
    Undefined,
    Kcp,
    WebSocket,
    Http,
};

/// Which transport carries the messages, for analytics. The default value stands for none.
struct TransportInfo
{
    TransportProtocol Protocol = TransportProtocol::Undefined;
    std::string ClientImplementation;
};

}
