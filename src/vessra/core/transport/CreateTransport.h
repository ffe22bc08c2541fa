#pragma once

#include "vessra/core/transport/Transport.h"

namespace Corvana::Vessra
{

/// A new, unconnected transport of the given kind.
std::shared_ptr<Transport> CreateTransport(TransportProtocol protocol, std::shared_ptr<VessraConfig> config,
                                           VessraAnalyticsTracker& analytics);

}
