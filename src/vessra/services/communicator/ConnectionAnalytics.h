#pragma once

#include "engine/core/Json.h"
#include "vessra/core/transport/TransportInfo.h"

#include <string>

namespace Corvana::Vessra
{

class VessraAnalyticsTracker;

/// Reports a context's connections to analytics. While reconnecting it is muted, so that an outage counts once.
class ConnectionAnalytics
{
public:
    explicit ConnectionAnalytics(VessraAnalyticsTracker& tracker) : _tracker(tracker) {}

    void TrackStartConnection(const TransportInfo& transport);
    /// Ends the muting.
    void TrackConnected(const TransportInfo& transport);
    void TrackDisconnected(const TransportInfo& transport, const std::string& connectionId);
    void TrackUdpDisconnected(const TransportInfo& transport);
    void MuteUntilConnected();

private:
    void AddUdpFacts(Engine::Json& properties) const;
    void AddWebSocketPhases(Engine::Json& properties) const;

    VessraAnalyticsTracker& _tracker;
};

}
