/*
 * Starts the analytics SDK in the background and holds what the game sets before it is ready. Init
 * queues callbacks and launches Initialize, which waits a limited time for the dependency check
 * and then runs them. Being initialized therefore does not mean being available: only a passed
 * check sets _available, after which ApplyPending hands over the user id, the consent and a
 * requested fetch. Fetch results and pushed updates both end in FinishFetch.
 */
#include "monetization/analytics/app/AppAnalyticsSdkWrapper.h"

#include "engine/core/CompletionSource.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/core/Waits.h"
#include "monetization/analytics/app/ActionUtility.h"
#include "sdk/Installed.h"

#include <utility>

namespace Corvana::Framework
{

namespace
{
using namespace std::chrono_literals;
using Sdk::DependencyStatus;

constexpr auto LONGEST_WAIT = 3000ms;
const std::string LOG_PREFIX = "[AppAnalyticsSdkWrapper] ";

Sdk::IAppAnalytics& TheSdk()
{
    return Sdk::Get<Sdk::IAppAnalytics>();
}

/// Awaits an SDK call that answers through a callback. One that throws gives `onError`.
template <class Answer>
Engine::Task<Answer> Ask(std::function<void(std::function<void(Answer)>)> call, Answer onError)
{
    // The callback holds its own copy of the source, so the answer may come after Ask has
    // returned. The call itself runs at once, and the handler below covers only what it throws
    // before returning.
    const Engine::CompletionSource<Answer> answer;
    try
    {
        call([answer](Answer value) { answer.TrySetResult(value); });
    }
    catch (const std::exception& error)
    {
        Engine::Console::Error(LOG_PREFIX + error.what());
        answer.TrySetResult(onError);
    }
    return answer.Wait();
}
}

void AppAnalyticsSdkWrapper::Init(std::function<void()> callback)
{
    if (!Initialized())
    {
        if (callback)
            _onInitializedCallback.push_back(std::move(callback));
        // Further calls before the end of the start only add their callback; the exchange lets one
        // start through.
        if (!std::exchange(_initializationStarted, true))
            _scope.Run(Initialize());
    }
    else if (callback)
    {
        const auto run = [callback = std::move(callback)] {
            Engine::Console::Info(LOG_PREFIX + "Already initialized, running the callback");
            callback();
        };
        // Put off rather than called here, so the code after Init runs first, just as with a
        // queued callback.
        _scope.After(0s, run, Engine::Clock::Real);
    }
}

Engine::Task<> AppAnalyticsSdkWrapper::Initialize()
{
    Engine::Task<bool> check = InitializeAppAnalytics();
    // Even a check that is done at once waits for the next frame, so the callbacks do not run
    // inside Init.
    co_await Engine::NextFrame();
    const bool inTime = co_await Engine::WaitUntil([&] { return check.IsDone(); }, LONGEST_WAIT, Engine::Clock::Real);
    if (inTime)
        _available = check.Result();
    // Must come before the callbacks. One that calls Init again is then scheduled; otherwise it
    // would join a queue that nothing runs any more.
    _state = State::Initialized;
    InvokeOnInitializedCallback();

    // A check of five seconds lets the callbacks run at three with Available() false, and turns it
    // true at five.
    if (!inTime)
        _available = co_await std::move(check);
    if (_available)
        ApplyPending();
}

Engine::Task<bool> AppAnalyticsSdkWrapper::InitializeAppAnalytics()
{
    Engine::Console::Info(LOG_PREFIX + "Checking dependencies");
    const DependencyStatus status = co_await Ask<DependencyStatus>(
        [](auto answer) { TheSdk().CheckAndFixDependencies(answer); }, DependencyStatus::UnavailableInvalid);
    Engine::Console::Info(LOG_PREFIX + "Dependencies checked");
    if (status != DependencyStatus::Available)
    {
        Engine::Console::Error(LOG_PREFIX + "The SDK cannot be used: " + ToString(status));
        co_return false;
    }
    // Opened before the listener is added, and only after the check has passed.
    TheSdk().OpenDefaultApp();
    InitializeRemoteConfig();
    co_return true;
}

void AppAnalyticsSdkWrapper::InvokeOnInitializedCallback()
{
    if (_onInitializedCallback.empty())
        return;
    Engine::Console::Info(LOG_PREFIX + "Running the initialization callbacks");
    ActionUtility::SafeInvoke(std::exchange(_onInitializedCallback, {}));
}

void AppAnalyticsSdkWrapper::ApplyPending()
{
    if (!_userId.empty())
        SetUserId(_userId);
    // The optional tells a refusal, which must be sent, from a choice that was never made.
    if (_consentGranted)
        SetConsent(*_consentGranted);
    if (std::exchange(_startFetching, false))
        _scope.Run(FetchAsync());
}

void AppAnalyticsSdkWrapper::SetUserId(const std::string& userId)
{
    _userId = userId;
    if (!_available)
        return;
    TheSdk().SetUserId(userId);
    TheSdk().SetUserProperty("vessra_user_id", userId);
}

void AppAnalyticsSdkWrapper::SetConsent(bool granted)
{
    // Before the SDK is available the latest choice replaces the earlier one. Afterwards nothing
    // needs keeping.
    _consentGranted = _available ? std::nullopt : std::optional(granted);
    if (_available)
        TheSdk().SetConsent({granted, granted, granted, granted});
}

void AppAnalyticsSdkWrapper::InitializeRemoteConfig()
{
    TheSdk().OnRemoteConfigUpdated.Add(_scope, this, &AppAnalyticsSdkWrapper::OnRemoteConfigUpdated);
}

void AppAnalyticsSdkWrapper::OnRemoteConfigUpdated(const Sdk::RemoteConfigUpdate& update)
{
    if (update.Error)
    {
        Engine::Console::Error(LOG_PREFIX + "Remote configuration update failed: " + *update.Error);
        return;
    }
    Engine::Console::Info(LOG_PREFIX + "Updated keys: " + Engine::Join(update.UpdatedKeys, ", "));
    // An update may arrive while a fetch is still running. It then takes the waiting callback, and
    // the end of the fetch finds none to call.
    FinishFetch(true);
}

void AppAnalyticsSdkWrapper::Fetch(std::function<void(bool success)> callback)
{
    // There is room for one callback, so a new Fetch replaces one still waiting. Without the SDK
    // the request is remembered for ApplyPending.
    _onFetchedCallback = std::move(callback);
    _startFetching = !_available;
    if (_available)
        _scope.Run(FetchAsync());
}

Engine::Task<> AppAnalyticsSdkWrapper::FetchAsync()
{
    // Initialized() stays true through the fetching states, as it only tests for the first one.
    _state = State::FetchingStarted;
    const bool success = co_await Ask<bool>([](auto answer) { TheSdk().FetchRemoteConfig(0s, answer); }, false);
    _state = State::FetchingFinished;
    Engine::Console::Info(LOG_PREFIX + (success ? "FETCHED" : "FAILED"));
    FinishFetch(success);
}

void AppAnalyticsSdkWrapper::FinishFetch(bool success)
{
    if (success)
    {
        TheSdk().ActivateRemoteConfig();
        _fetched = true;
    }
    // The slot is emptied before the call, so the callback can start another Fetch with a new
    // callback without losing it.
    if (const auto callback = std::exchange(_onFetchedCallback, {}))
        ActionUtility::SafeInvoke({[&] { callback(success); }});
}

}
