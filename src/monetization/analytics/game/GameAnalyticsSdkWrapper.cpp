/*
 * Starts the game-analytics SDK on the first `Init`, queues the callbacks that come before it is
 * ready, and runs them in order once polling finds it ready.
 */
#include "monetization/analytics/game/GameAnalyticsSdkWrapper.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Waits.h"
#include "sdk/GameAnalytics.h"
#include "sdk/Installed.h"

#include <utility>

namespace Corvana::Framework
{

using namespace std::chrono_literals;

void GameAnalyticsSdkWrapper::Init(std::function<void()> callback)
{
    if (callback && _initialized)
        callback();
    else if (callback)
        _onInitCallback.push_back(std::move(callback));

    if (!std::exchange(_initializationStarted, true))
        _scope.Run(InitializeSdk());
}

Engine::Task<> GameAnalyticsSdkWrapper::InitializeSdk()
{
    Engine::Console::Info("[GameAnalyticsSdkWrapper] Starting the SDK");
    Sdk::Get<Sdk::IGameAnalytics>().Initialize();
    while (!Sdk::Get<Sdk::IGameAnalytics>().IsReady())
        co_await Engine::DelayReal(100ms);

    Engine::Console::Info("[GameAnalyticsSdkWrapper] The SDK is ready");
    // Set before the queue runs, so a callback that calls `Init` again gets its own callback run
    // at once instead of joining a list that has already been taken out.
    _initialized = true;
    for (const auto& callback : std::exchange(_onInitCallback, {}))
        Engine::RunGuarded(callback);
}

}
