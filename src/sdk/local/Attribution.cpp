/*
 * Queues attribution calls and hands them to the journal from one coroutine, Serve. Start launches
 * it; it waits out an optional delay, repeats the session report until that succeeds, and then
 * loops, answering askers before delivering reports. The tracking methods only build a Report and
 * push it through Send, so calls made before Start are held and not refused. The callbacks are
 * looked up in _config when they are due, so they follow the latest configuration.
 */
#include "sdk/local/Attribution.h"

#include "engine/core/Errors.h"
#include "engine/core/Waits.h"

#include <utility>

namespace Sdk::Local
{

namespace
{
using Engine::Json;

constexpr std::size_t MAX_WAITING = 1000;
constexpr Engine::Seconds SESSION_RETRY{5};

Json OrNull(const auto& value)
{
    return value ? Json(*value) : Json();
}

Json ToJson(const AttributionParameters& parameters)
{
    Json object = Json::object();
    // The value under this one key is replaced before the parameters enter a report, while the key
    // itself stays visible. Other parameters without a value become null.
    for (const auto& [key, value] : parameters)
        object[key] = key == "purchase_token" ? Json("(withheld)") : OrNull(value);
    return object;
}

template <class Callback, class Value>
void Notify(const Callback& callback, const Value& value)
{
    // Callbacks may be left unset, so an empty one is skipped.
    if (callback)
        Engine::RunGuarded([&] { callback(value); });
}
}

Attribution::Attribution(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}

void Attribution::ChangeAttribution(AttributionRecord record)
{
    // The record changes at once, so GetAttribution can answer with it before the callback has
    // run. The lambda holds its own copy: after two quick changes, each callback still reports its
    // own record.
    Record = record;
    _scope.After(
        {},
        [this, record = std::move(record)] {
            if (_config)
                Notify(_config->OnAttributionChanged, record);
        },
        Engine::Clock::Real);
}

void Attribution::Start(AttributionConfig config)
{
    // A second Start swaps the configuration only. Another Serve would report a second session and
    // compete for the same queues.
    const bool running = _config.has_value();
    _config = std::move(config);
    if (!running)
        _scope.Run(Serve());
}

void Attribution::EndFirstSessionDelay()
{
    _delayEnded = true;
}

void Attribution::GetAttribution(std::function<void(const std::optional<AttributionRecord>&)> answer)
{
    _askers.push_back(std::move(answer));
}

void Attribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value)
{
    _globalParameters[key] = value;
}

void Attribution::TrackEvent(const AttributionEvent& event)
{
    // The global parameters are copied into the event now, so one added later does not alter
    // events that are already waiting.
    Json details = {{"name", event.EventToken},
                    {"properties", ToJson(event.CallbackParameters)},
                    {"partner", ToJson(event.PartnerParameters)},
                    {"global", _globalParameters}};
    if (event.Revenue)
        details.update({{"revenue", event.Revenue->Amount}, {"currency", event.Revenue->Currency}});
    if (event.TransactionId)
        details["transaction"] = *event.TransactionId;
    // The token makes Deliver report success or failure to the configured callbacks; the other
    // tracking methods leave it empty.
    Send({"event", std::move(details), event.EventToken});
}

void Attribution::TrackAdRevenue(const AttributionAdRevenue& revenue)
{
    Send({.Call = "ad revenue",
          .Details = {{"source", revenue.Source},
                      {"revenue", revenue.Revenue.Amount},
                      {"currency", revenue.Revenue.Currency},
                      {"network", revenue.Network},
                      {"placement", revenue.Placement},
                      {"unit", revenue.Unit}}});
}

void Attribution::TrackStoreSubscription(const AttributionStoreSubscription& subscription)
{
    Send({.Call = "subscription",
          .Details = {{"priceMicros", subscription.PriceMicros},
                      {"currency", subscription.Currency},
                      {"sku", subscription.Sku},
                      {"order", OrNull(subscription.OrderId)},
                      {"purchaseTime", OrNull(subscription.PurchaseTime)},
                      {"properties", ToJson(subscription.CallbackParameters)}}});
}

void Attribution::TrackThirdPartySharing(const AttributionThirdPartySharing& sharing)
{
    Json partners = Json::object();
    // Options are grouped by partner and then by name; if the same pair comes twice, the last
    // value stays.
    for (const auto& option : sharing.Options)
        partners[option.Partner][option.Name] = option.Value;
    Send({.Call = "sharing", .Details = {{"enabled", OrNull(sharing.Enabled)}, {"partners", std::move(partners)}}});
}

void Attribution::Send(Report report)
{
    // The queue holds at most 1000 reports. The next one pushes out the oldest, which then gets
    // neither a journal entry nor a failure callback.
    if (_waiting.size() == MAX_WAITING)
        _waiting.pop_front();
    _waiting.push_back(std::move(report));
}

Engine::Task<> Attribution::Serve()
{
    // An unset DelaysFirstSession counts as no delay. The flag is kept, so EndFirstSessionDelay
    // may also come before Start.
    co_await Engine::WaitUntil([this] { return _delayEnded || !_config->DelaysFirstSession.value_or(false); });
    co_await ReportFirstSession();
    for (;;)
    {
        co_await Engine::WaitUntil([this] { return !_askers.empty() || !_waiting.empty(); });
        co_await Engine::DelayReal(Upload.Delay);
        // Each container is swapped for an empty one before its callbacks run. A callback that
        // asks or tracks again therefore adds to the new container and does not disturb the one
        // being walked.
        for (const auto& answer : std::exchange(_askers, {}))
            Notify(answer, Record);
        for (const Report& report : std::exchange(_waiting, {}))
            Deliver(report);
    }
}

Engine::Task<> Attribution::ReportFirstSession()
{
    co_await Engine::DelayReal(Session.Delay);
    // Nothing is delivered while this loop runs, so the session entry always precedes the queued
    // reports in the journal. The scripted delay is waited once; further attempts are spaced by
    // SESSION_RETRY.
    while (!Session.Attempt())
    {
        Notify(_config->OnSessionFailure, AttributionSessionResult{"The service did not answer"});
        co_await Engine::DelayReal(SESSION_RETRY);
    }

    const bool production = _config->Environment == AttributionEnvironment::Production;
    _journal->Append(NAME, "session", {{"environment", production ? "production" : "sandbox"}});
    Notify(_config->OnSessionSuccess, AttributionSessionResult{"Session tracked"});
    if (DeferredDeeplink)
        Notify(_config->OnDeferredDeeplink, *DeferredDeeplink);
}

void Attribution::Deliver(const Report& report)
{
    const bool delivered = Upload.Attempt();
    if (delivered)
        _journal->Append(NAME, report.Call, report.Details);
    if (!report.EventToken)
        return;
    if (delivered)
        Notify(_config->OnEventSuccess, AttributionEventResult{"Event tracked", *report.EventToken});
    else
        Notify(_config->OnEventFailure, AttributionEventResult{"The service did not answer", *report.EventToken});
}

}
