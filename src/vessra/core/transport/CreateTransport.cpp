#include "vessra/core/transport/CreateTransport.h"

#include "engine/core/Errors.h"
#include "vessra/core/transport/http/HttpTransport.h"
#include "vessra/core/transport/kcp/KcpTransport.h"
#include "vessra/core/transport/websocket/WebSocketTransport.h"

namespace Corvana::Vessra
{

std::shared_ptr<Transport> CreateTransport(TransportProtocol protocol, std::shared_ptr<VessraConfig> config,
                                           VessraAnalyticsTracker& analytics)
{
    switch (protocol)
    {
    case TransportProtocol::Kcp: return std::make_shared<KcpTransport>(std::move(config), analytics);
    case TransportProtocol::WebSocket: return std::make_shared<WebSocketTransport>(std::move(config), analytics);
    case TransportProtocol::Http: return std::make_shared<HttpTransport>(std::move(config), analytics);
    default: throw Engine::ArgumentException("There is no transport for this protocol");
    }
}

}
