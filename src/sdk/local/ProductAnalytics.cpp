/*
 * Turns analytics calls into journal entries by way of a queue. The logging and user methods pack
 * their arguments as JSON for Send, which queues them and calls Flush. Flush empties the queue
 * into the journal once the service is initialised and online, so Initialize and SetOffline call
 * it too. As nothing bypasses the queue, entries keep the order of the calls.
 */
#include "sdk/local/ProductAnalytics.h"

#include "engine/core/Console.h"

namespace Sdk::Local
{

namespace
{
// When this many calls wait, Send drops the oldest to make room for a new one.
constexpr std::size_t MAX_WAITING = 1000;
}

ProductAnalytics::ProductAnalytics(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}

void ProductAnalytics::Initialize(const std::string&)
{
    // Just the first call can add the session entry, and it goes to the front, ahead of events
    // logged before initialisation. Its null details add no keys to the journal line.
    if (!std::exchange(_initialized, true) && _sessionEvents)
        _waiting.emplace_front("session", Engine::Json());
    Flush();
}

void ProductAnalytics::SetOffline(bool offline)
{
    // The exchange yields the old state, so a repeated call with the same value prints nothing.
    if (std::exchange(_offline, offline) != offline && _logging)
        Engine::Console::Info(offline ? "[ProductAnalytics] Offline" : "[ProductAnalytics] Online");
    Flush();
}

void ProductAnalytics::LogEvent(const std::string& name, const Engine::Json& properties)
{
    Send("event", {{"name", name}, {"properties", properties}});
}

void ProductAnalytics::LogRevenue(const ProductRevenue& revenue)
{
    // The receipt and its signature stay out of the journal; `signed` merely tells whether both
    // were present.
    Send("revenue", {{"product", revenue.ProductId},
                     {"quantity", revenue.Quantity},
                     {"price", revenue.Price},
                     {"type", revenue.RevenueType},
                     {"signed", !revenue.Receipt.empty() && !revenue.ReceiptSignature.empty()},
                     {"properties", revenue.EventProperties}});
}

void ProductAnalytics::SetUserId(const std::string& id)
{
    Send("user id", {{"value", id}});
}

void ProductAnalytics::SetUserProperty(const std::string& name, const UserPropertyValue& value)
{
    Send("user property", {{"name", name}, {"value", value.ToJson()}});
}

void ProductAnalytics::AddUserProperty(const std::string& name, int value)
{
    Send("add to user property", {{"name", name}, {"value", value}});
}

// Separate from the int overload so that whole numbers stay integers in the JSON.
void ProductAnalytics::AddUserProperty(const std::string& name, double value)
{
    Send("add to user property", {{"name", name}, {"value", value}});
}

void ProductAnalytics::Send(std::string call, Engine::Json details)
{
    if (_waiting.size() >= MAX_WAITING)
        _waiting.pop_front();
    _waiting.emplace_back(std::move(call), std::move(details));
    Flush();
}

void ProductAnalytics::Flush()
{
    // The queue is swapped for an empty one before the entries are written, so each is handed to
    // the journal once.
    if (_initialized && !_offline)
        for (const auto& [call, details] : std::exchange(_waiting, {}))
            _journal->Append(NAME, call, details);
}

}
