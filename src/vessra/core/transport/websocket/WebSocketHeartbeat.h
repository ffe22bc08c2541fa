#pragma once

#include "engine/net/NetworkClock.h"
#include "engine/net/Strand.h"
#include "framework/util/logging/ILogger.h"

#include <atomic>
#include <memory>

namespace Corvana::Vessra
{

class VessraAnalyticsTracker;
class WebSocketWrapper;

/// Pings a socket at once and then whenever it has been quiet for half a minute, and tells analytics how long the pong
/// took. It never closes the connection. It stops when the socket closes or its owner lets go of it.
class WebSocketHeartbeat : public std::enable_shared_from_this<WebSocketHeartbeat>
{
public:
    WebSocketHeartbeat(std::shared_ptr<WebSocketWrapper> webSocket, VessraAnalyticsTracker& analytics,
                       std::shared_ptr<Framework::ILogger> logger);

    void Start() { ScheduleBeat({}); }
    /// The connection has shown life, so the next ping can wait.
    void ResetHeartbeatTimer();

private:
    using Duration = Engine::NetworkClock::Duration;

    void ScheduleBeat(Duration delay);
    void Beat();
    void OnPong(bool pong, std::chrono::duration<double, std::milli> elapsed);

    const std::shared_ptr<WebSocketWrapper> _webSocket;
    VessraAnalyticsTracker& _analytics;
    const std::shared_ptr<Framework::ILogger> _logger;
    std::atomic<Duration> _triggerTime{};
    std::atomic<bool> _pinging = false;
    std::atomic<bool> _forcePing = true;
    Engine::Strand _beats;
};

}
