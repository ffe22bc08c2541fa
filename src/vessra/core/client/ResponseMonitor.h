#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Time.h"

#include <map>
#include <memory>
#include <string>

namespace Corvana::Vessra
{

class IStopwatch;
class VessraAnalyticsTracker;

/// Tells analytics about requests that get no reply in time, or a reply of another type. Its time advances only with
/// frames, so a suspended game is not held against the backend. Main thread only.
class ResponseMonitor
{
public:
    static constexpr std::chrono::milliseconds MAX_RESPONSE_MILLISECONDS{3000};

    explicit ResponseMonitor(VessraAnalyticsTracker& analytics);
    ~ResponseMonitor();

    /// Starts watching a request, unless it is the login. Throws after `Dispose`.
    void Add(int requestID, std::string messageType);

    /// A message with this id and type has arrived.
    void Remove(int requestID, std::string_view messageType);

    /// Forgets every watched request.
    void Stop();
    void Dispose();

private:
    struct ResponseMonitoringItem
    {
        Engine::Seconds Time;
        std::string MessageType;
    };

    Engine::Task<> CheckLoop();
    void ReportExpired();

    VessraAnalyticsTracker& _analytics;
    std::unique_ptr<IStopwatch> _stopwatch;
    std::map<int, ResponseMonitoringItem> _items;
    Engine::Scope _checking;
};

}
