/*
 * Records analytics calls in a journal behind two gates. A successful dependency check lets
 * OpenDefaultApp run, and opening lets Send append. Every logging, user, consent and configuration
 * call goes through Send, so each throws until the app is open. The answers to the check and the
 * fetch come later, through _scope.
 */
#include "sdk/local/AppAnalytics.h"

#include "engine/core/Errors.h"

#include <utility>

namespace Sdk::Local
{

AppAnalytics::AppAnalytics(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}

void AppAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer)
{
    _scope.After(
        DependencyCheck.Delay,
        [this, answer = std::move(answer)] {
            // Each check overwrites the last result, so a failed recheck blocks OpenDefaultApp
            // again. An app that is already open stays open.
            _available = DependencyCheck.Attempt();
            answer(_available ? DependencyStatus::Available : DependencyStatus::UnavailableMissing);
        },
        Engine::Clock::Real);
}

void AppAnalytics::OpenDefaultApp()
{
    if (!_available)
        throw Engine::InvalidOperationException("App analytics was opened before its dependencies were checked");
    _open = true;
}

void AppAnalytics::LogEvent(const std::string& name, const std::vector<AppAnalyticsParameter>& parameters)
{
    // Without parameters this stays null, so the event then carries null properties and not an
    // empty object. A name given twice keeps its last value.
    Engine::Json properties;
    for (const AppAnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { properties[parameter.Name] = value; }, parameter.Value);
    Send("event", {{"name", name}, {"properties", std::move(properties)}});
}

void AppAnalytics::SetUserId(const std::string& id)
{
    Send("user id", {{"value", id}});
}

void AppAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    Send("user property", {{"name", name}, {"value", value}});
}

void AppAnalytics::SetConsent(const AppAnalyticsConsent& consent)
{
    Send("consent", {{"analyticsStorage", consent.AnalyticsStorage},
                     {"adStorage", consent.AdStorage},
                     {"adUserData", consent.AdUserData},
                     {"adPersonalization", consent.AdPersonalization}});
}

void AppAnalytics::FetchRemoteConfig(std::chrono::seconds maxCacheAge, std::function<void(bool succeeded)> answer)
{
    // Send goes first: before the app is open it throws, and no answer is scheduled.
    Send("fetch configuration", {{"maxCacheAge", maxCacheAge.count()}});
    _scope.After(Fetch.Delay, [this, answer = std::move(answer)] { answer(Fetch.Attempt()); }, Engine::Clock::Real);
}

void AppAnalytics::ActivateRemoteConfig()
{
    Send("activate configuration");
}

void AppAnalytics::Send(std::string_view call, const Engine::Json& details)
{
    if (!_open)
        throw Engine::InvalidOperationException("App analytics was used before it was opened");
    _journal->Append(NAME, call, details);
}

}
