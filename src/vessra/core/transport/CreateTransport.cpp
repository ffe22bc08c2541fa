#include "vessra/core/transport/CreateTransport.h"

#include "engine/core/Errors.h"
#include "vessra/core/transport/http/HttpTransport.h"

namespace Corvana::Vessra
{

std::shared_ptr<Transport> CreateTransport(TransportProtocol protocol, std::shared_ptr<VessraConfig> config,
                                           VessraAnalyticsTracker& analytics)
{
    switch (protocol)
    {
    case TransportProtocol::Http: return std::make_shared<HttpTransport>(std::move(config), analytics);
    default: throw Engine::ArgumentException("There is no transport for this protocol");
    }
}

}
