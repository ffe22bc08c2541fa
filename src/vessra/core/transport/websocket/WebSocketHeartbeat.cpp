/*
 * Runs a beat every five seconds that decides whether to ping. Each beat books the next before
 * anything else, so the chain lasts until the socket is down or the heartbeat is gone. A ping is
 * due once the trigger time has passed, or at once if forced, as the first one is.
 */
#include "vessra/core/transport/websocket/WebSocketHeartbeat.h"

#include "vessra/core/services/VessraAnalyticsTracker.h"
#include "vessra/core/transport/websocket/WebSocketWrapper.h"

namespace Corvana::Vessra
{

using Engine::NetworkClock;

namespace
{

constexpr std::chrono::seconds HEARTBEAT_INTERVAL{30};
constexpr std::chrono::milliseconds HEARTBEAT_TASK_DELAY{5000};

}

WebSocketHeartbeat::WebSocketHeartbeat(std::shared_ptr<WebSocketWrapper> webSocket, VessraAnalyticsTracker& analytics,
                                       std::shared_ptr<Framework::ILogger> logger)
    : _webSocket(std::move(webSocket)), _analytics(analytics), _logger(std::move(logger))
{
}

void WebSocketHeartbeat::ResetHeartbeatTimer()
{
    _triggerTime = NetworkClock::Now() + HEARTBEAT_INTERVAL;
}

void WebSocketHeartbeat::ScheduleBeat(Duration delay)
{
    _beats.PostAfter(delay, [weak = weak_from_this()] {
        if (const auto self = weak.lock(); self && self->_webSocket->IsConnected())
            self->Beat();
    });
}

void WebSocketHeartbeat::Beat()
{
    ScheduleBeat(HEARTBEAT_TASK_DELAY);
    // A ping sent at 0 s and unanswered at 5 s is given up here, and the beat at 10 s sends
    // another whatever the trigger time.
    if (_pinging.exchange(false))
    {
        _forcePing = true;
        return;
    }
    if (!_forcePing && NetworkClock::Now() < _triggerTime.load())
        return;

    // Set before the ping, since a wrapper may answer inside the call and `OnPong` must clear the
    // flag last.
    _pinging = true;
    ResetHeartbeatTimer();
    _logger->LogTrace("Heartbeat ping");
    _webSocket->Ping([weak = weak_from_this(), sentAt = std::chrono::steady_clock::now()](bool pong) {
        if (const auto self = weak.lock())
            self->OnPong(pong, std::chrono::steady_clock::now() - sentAt);
    });
}

void WebSocketHeartbeat::OnPong(bool pong, std::chrono::duration<double, std::milli> elapsed)
{
    _pinging = false;
    // Even a failed answer lifts the force, so the next ping waits for the trigger time.
    _forcePing = false;
    _analytics.SetPingTime(pong ? elapsed : elapsed.zero());
    if (pong)
        _logger->LogTrace("Heartbeat pong {0} ms", elapsed.count());
    else
        _logger->LogTrace("Heartbeat pong NOT RECEIVED");
}

}
