/*
 * Polls the provider in one coroutine through two waits, first until it is ready and then until
 * its fetch answers, both against a single deadline. Missing the deadline releases the caller but
 * not the coroutine, which keeps waiting so that late values are still delivered.
 */
#include "framework/config/ConfigProviderController.h"

#include "engine/core/Waits.h"

#include <memory>
#include <optional>
#include <utility>

namespace Corvana::Framework
{

using Engine::Task;
using Engine::Time;

namespace
{

constexpr std::chrono::milliseconds POLL_INTERVAL{20};

Task<> WaitFor(std::function<bool()> condition)
{
    while (!condition())
        co_await Engine::Delay(POLL_INTERVAL);
}

}

ConfigProviderController::ConfigProviderController(IConfigProvider& configProvider) : _configProvider(configProvider)
{
    _configProvider.Initialize({});
}

void ConfigProviderController::Fetch(std::function<void()> fetchedCallback, std::function<void(bool)> stoppedCallback,
                                     Engine::Seconds timeout)
{
    _scope.Run(FetchRoutine(std::move(fetchedCallback), std::move(stoppedCallback), timeout));
}

Task<> ConfigProviderController::FetchRoutine(std::function<void()> fetchedCallback,
                                              std::function<void(bool)> stoppedCallback, Engine::Seconds timeout)
{
    const auto deadline = Time::Real() + timeout;
    // Clearing the callback before the call makes later calls do nothing, so each path below may
    // report without checking whether one already has.
    const auto stopWaiting = [&](bool fetched) {
        if (const auto callback = std::exchange(stoppedCallback, nullptr))
            callback(fetched);
    };

    co_await WaitFor([&] { return _configProvider.Initialized() || Time::Real() > deadline || _bypassFetching; });
    if (!_configProvider.Initialized())
    {
        stopWaiting(false);
        co_await WaitFor([&] { return _configProvider.Initialized(); });
    }
    if (!_configProvider.Available())
    {
        stopWaiting(false);
        co_return;
    }

    // Shared with the provider's callback, which may run after this coroutine is gone.
    const auto answer = std::make_shared<std::optional<bool>>();
    _configProvider.Fetch([answer](bool fetched) { *answer = fetched; });

    const bool timeLeft = Time::Real() < deadline;
    if (timeLeft)
        co_await WaitFor([&] { return answer->has_value() || Time::Real() > deadline; });
    if (!timeLeft || !answer->has_value())
        stopWaiting(false);

    // With a time-out of 5 s, an answer after 7 s has already caused a false at about 5 s; any
    // values are still delivered now, and the last call does nothing.
    co_await WaitFor([&] { return answer->has_value(); });
    if (**answer)
        fetchedCallback();
    stopWaiting(**answer);
}

}
