/*
 * Watches sent requests by id and reports to analytics the ones whose reply has the wrong type or
 * is too late. `Add` notes the time and starts `CheckLoop`, `Remove` ends the watch when a reply
 * arrives, and the loop drops expired requests about once a second until `Stop`.
 */
#include "vessra/core/client/ResponseMonitor.h"

#include "engine/core/Errors.h"
#include "engine/core/Waits.h"
#include "vessra/core/services/VessraAnalyticsTracker.h"
#include "vessra/core/services/VessraServices.h"

namespace Corvana::Vessra
{

namespace
{

constexpr Engine::Seconds CHECK_INTERVAL{1};

}

ResponseMonitor::ResponseMonitor(VessraAnalyticsTracker& analytics)
    : _analytics(analytics), _stopwatch(VessraServices::FuzzyStopwatchFactory().Create())
{
    _stopwatch->Start();
}

ResponseMonitor::~ResponseMonitor() = default;

void ResponseMonitor::Add(int requestID, std::string messageType)
{
    if (messageType == "user.login")
        return;
    if (!_stopwatch)
        throw Engine::InvalidOperationException("Cannot access a disposed object: ResponseMonitor");

    // An id added again restarts its time and takes the new type.
    _items[requestID] = {_stopwatch->Elapsed(), std::move(messageType)};
    // One loop serves all requests and keeps running while `_items` is empty, so it is started
    // only if none is there.
    if (!_checking.HasTasks())
        _checking.Run(CheckLoop());
}

void ResponseMonitor::Remove(int requestID, std::string_view messageType)
{
    const auto watched = _items.extract(requestID);
    // An id that is not watched, such as one already reported as expired, is ignored.
    if (!watched || watched.mapped().MessageType == messageType)
        return;

    Engine::RunGuarded([&] {
        _analytics.TrackEvent("Wrong response type", {{"request_id", requestID},
                                                      {"request_type", watched.mapped().MessageType},
                                                      {"response_type", messageType}});
    });
}

void ResponseMonitor::Stop()
{
    _items.clear();
    _checking.Clear();
}

void ResponseMonitor::Dispose()
{
    // The loop must end first, because `ReportExpired` reads `_stopwatch`.
    Stop();
    _stopwatch.reset();
}

Engine::Task<> ResponseMonitor::CheckLoop()
{
    for (;;)
    {
        co_await Engine::DelayReal(CHECK_INTERVAL);
        ReportExpired();
    }
}

void ResponseMonitor::ReportExpired()
{
    const auto now = _stopwatch->Elapsed();
    std::vector<Engine::Json> reports;
    std::erase_if(_items, [&](const auto& watched) {
        const auto& [id, item] = watched;
        // With checks at 1, 2, 3 and 4 s, a request added at 0.5 s has waited 2.5 s at the third
        // and is reported at the fourth, after 3.5 s.
        const bool expired = now - item.Time > MAX_RESPONSE_MILLISECONDS;
        if (expired)
            reports.push_back({{"request_id", id}, {"message_type", item.MessageType}});
        return expired;
    });

    // Sent after the erasing, so `TrackEvent` cannot disturb `_items` while it is walked.
    for (auto& properties : reports)
        _analytics.TrackEvent("Response not found", std::move(properties));
}

}
