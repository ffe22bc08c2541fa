/*
 * Turns connection changes into analytics events, built from the transport and from the timings,
 * address and disconnect reason that the tracker holds. The muting flag lives in the tracker too:
 * `MuteUntilConnected` clears it and `TrackConnected` sets it again. Start and disconnect events
 * are sent only while it is set, so failed attempts in between go unreported.
 */
#include "vessra/services/communicator/ConnectionAnalytics.h"

#include "vessra/core/services/VessraAnalyticsTracker.h"

#include <chrono>
#include <optional>

namespace Corvana::Vessra
{

namespace
{

double Milliseconds(Engine::Seconds span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

// Keeps the property in the event even when the tracker has no text for it.
Engine::Json TextOrNull(const std::optional<std::string>& text)
{
    return text ? Engine::Json(*text) : Engine::Json();
}

const char* NameOf(TransportProtocol protocol)
{
    switch (protocol)
    {
    case TransportProtocol::Kcp: return "Kcp";
    case TransportProtocol::WebSocket: return "WebSocket";
    case TransportProtocol::Http: return "Http";
    case TransportProtocol::Undefined: break;
    }
    // Reached for `Undefined` and also for a value outside the enumeration.
    return "Undefined";
}

Engine::Json PropertiesOf(const TransportInfo& transport)
{
    return {{"transport_protocol", NameOf(transport.Protocol)},
            {"transport_implementation", transport.ClientImplementation}};
}

}

void ConnectionAnalytics::TrackStartConnection(const TransportInfo& transport)
{
    if (_tracker.ConnectionEventsEnabled())
        _tracker.TrackEvent("Communicator Start Connection", PropertiesOf(transport));
}

void ConnectionAnalytics::TrackConnected(const TransportInfo& transport)
{
    // A successful connection is reported without testing the flag. Setting it here also lets the
    // later disconnect through.
    _tracker.SetConnectionEventsEnabled(true);

    Engine::Json properties = PropertiesOf(transport);
    if (transport.Protocol == TransportProtocol::Kcp)
        AddUdpFacts(properties);
    else
    {
        const Engine::Seconds total = _tracker.ConnectionEstablishmentTime();
        const Engine::Seconds phases = _tracker.WebSocketTcpClientConnectionTime() +
                                       _tracker.WebSocketSslAuthenticateTime() + _tracker.WebSocketHandshakeTime();
        properties["connection_type"] = "websocket";
        properties["connection_time"] = Milliseconds(total);
        properties["connection_url"] = TextOrNull(_tracker.ConnectionUrl());
        AddWebSocketPhases(properties);
        // The part of the total that the three measured phases do not explain. A total of 500 ms
        // with phases of 100, 200 and 50 ms leaves 150 ms. Without a total the result is 0, not a
        // negative remainder.
        properties["ws misc"] = total.count() > 0 ? Milliseconds(total - phases) : 0.0;
    }
    _tracker.TrackEvent("Communicator Connected", std::move(properties));
}

void ConnectionAnalytics::TrackDisconnected(const TransportInfo& transport, const std::string& connectionId)
{
    // The disconnect that begins an outage still passes, because the communicator reports it
    // before muting. Those of failed reconnect attempts stop here.
    if (!_tracker.ConnectionEventsEnabled())
        return;

    Engine::Json properties = PropertiesOf(transport);
    properties["connection_id"] = connectionId;
    properties["connection_url"] = TextOrNull(_tracker.ConnectionUrl());
    AddWebSocketPhases(properties);
    properties["ws disconnect reason"] = TextOrNull(_tracker.WebSocketDisconnectReason());
    _tracker.TrackEvent("Communicator Disconnected", std::move(properties));
}

void ConnectionAnalytics::TrackUdpDisconnected(const TransportInfo& transport)
{
    if (!_tracker.ConnectionEventsEnabled())
        return;

    Engine::Json properties = PropertiesOf(transport);
    AddUdpFacts(properties);
    _tracker.TrackEvent("Communicator Disconnected UDP", std::move(properties));
}

void ConnectionAnalytics::MuteUntilConnected()
{
    _tracker.SetConnectionEventsEnabled(false);
}

void ConnectionAnalytics::AddUdpFacts(Engine::Json& properties) const
{
    properties["connection_type"] = "udp";
    properties["connection_time"] = Milliseconds(_tracker.UdpConnectionTime());
    properties["connection_url"] = TextOrNull(_tracker.ConnectionUrl());
}

// Shared by the connected and disconnected events, so that both carry the phases under the same
// keys.
void ConnectionAnalytics::AddWebSocketPhases(Engine::Json& properties) const
{
    properties["ws tcp client connection"] = Milliseconds(_tracker.WebSocketTcpClientConnectionTime());
    properties["ws ssl auth"] = Milliseconds(_tracker.WebSocketSslAuthenticateTime());
    properties["ws upgrade request"] = Milliseconds(_tracker.WebSocketHandshakeTime());
}

}
