/*
 * Records game analytics in a shared journal; each sending method packs its arguments into JSON
 * and passes them to Send. Until a successful Initialize has taken effect, Send drops calls
 * silently, neither queueing nor throwing.
 */
#include "sdk/local/GameAnalytics.h"

#include <array>
#include <utility>

namespace Sdk::Local
{

namespace
{
// The enum's numeric value is the index into these lists, so their order has to follow the enums.
constexpr std::array AD_TYPES = {"banner", "interstitial", "reward"};
constexpr std::array PROGRESSIONS = {"started", "completed", "failed"};
}

GameAnalytics::GameAnalytics(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}

void GameAnalytics::Initialize()
{
    // The outcome is decided at once and only readiness is delayed, so events sent during the
    // delay are lost. After a failure, a later Initialize may still succeed.
    if (Start.Attempt())
        _scope.After(Start.Delay, [this] { _ready = true; }, Engine::Clock::Real);
}

void GameAnalytics::SetUserAttribute(const std::string& name, const Attribute& value)
{
    Send("user property",
         {{"name", name}, {"value", std::visit([](const auto& form) { return Engine::Json(form); }, value)}});
}

void GameAnalytics::SendCustomEvent(const std::string& name, const Parameters& parameters)
{
    // Stays null when there are no parameters.
    Engine::Json properties;
    for (const auto& [key, value] : parameters)
        properties[key] = value;
    Send("event", {{"name", name}, {"properties", std::move(properties)}});
}

void GameAnalytics::SendAdEvent(AdType type, const std::string& provider, const std::string& adId,
                                const std::string& location, double revenue)
{
    // The lookup runs before Send tests for readiness, so a type beyond the list throws
    // std::out_of_range even while events are being dropped.
    Send("ad revenue", {{"type", AD_TYPES.at(static_cast<std::size_t>(type))},
                        {"provider", provider},
                        {"ad", adId},
                        {"location", location},
                        {"revenue", revenue}});
}

void GameAnalytics::SendPurchaseEvent(const std::string& store, const std::string& currency, float price,
                                      const std::string& itemId, const std::string& category)
{
    Send("purchase",
         {{"store", store}, {"currency", currency}, {"price", price}, {"item", itemId}, {"category", category}});
}

void GameAnalytics::SendProgressionEvent(Progression kind, const std::string& environment, const std::string& stage)
{
    Send("progression",
         {{"kind", PROGRESSIONS.at(static_cast<std::size_t>(kind))}, {"environment", environment}, {"stage", stage}});
}

void GameAnalytics::Send(std::string_view call, const Engine::Json& details)
{
    if (_ready)
        _journal->Append(NAME, call, details);
}

}
