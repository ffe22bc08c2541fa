/*
 * Calls to the game-analytics SDK are wrapped as actions, moved to the main thread and put in a
 * queue, which is emptied once the SDK is initialized. The public Track methods differ only in the
 * SDK method and the arguments they bind. Readiness, queue and draining flag live in one state
 * object tied to the installed SDK, so they are replaced together.
 */
#include "monetization/analytics/game/AnalyticsSdkFacade.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Immortal.h"
#include "engine/core/MainThread.h"
#include "sdk/Installed.h"

#include <deque>
#include <memory>
#include <utility>

namespace Corvana::Framework
{

namespace
{
// Has no lock, so calls from other threads must go through InvokeWhenInitialized before they touch
// the queue.
struct State
{
    GameAnalyticsSdkWrapper Wrapper;
    std::deque<std::function<void()>> Queue;
    bool Draining = false;
};

/// The state that belongs to the installed SDK. When another takes its place, as when the game starts again in the
/// same process, it starts anew with it: the old readiness and queue were those of an SDK that is gone.
State& Shared()
{
    struct Served
    {
        // Weak, so this record does not keep an SDK alive after it has been replaced.
        std::weak_ptr<Sdk::IGameAnalytics> Sdk;
        std::unique_ptr<State> Current;
    };
    static Engine::Immortal<Served> served;
    // True on the first use, when there is no state yet, and again once the remembered SDK is no
    // longer the installed one.
    if (!served->Current || !Sdk::IsInstalled(served->Sdk))
    {
        served->Current = std::make_unique<State>();
        served->Sdk = Sdk::Shared<Sdk::IGameAnalytics>();
    }
    return *served->Current;
}

// Arguments are taken by value and stored in the action, since it may run long after the caller's
// own variables are gone. The SDK is looked up when the action runs, not when it is queued.
template <class... Parameters>
void CallSdk(void (Sdk::IGameAnalytics::*operation)(Parameters...), auto... arguments)
{
    AnalyticsSdkFacade::InvokeWhenInitialized([operation, ... arguments = std::move(arguments)] {
        (Sdk::Get<Sdk::IGameAnalytics>().*operation)(arguments...);
    });
}
}

IGameAnalyticsSdkWrapper& AnalyticsSdkFacade::Instance()
{
    return Shared().Wrapper;
}

void AnalyticsSdkFacade::Init(std::function<void()> callback)
{
    Instance().Init([callback = std::move(callback)] {
        // Empties the queue before the callback, so calls made during startup reach the SDK ahead
        // of those the callback makes.
        ProcessEventsQueue();
        if (callback)
            callback();
    });
}

void AnalyticsSdkFacade::InvokeWhenInitialized(std::function<void()> action)
{
    Engine::MainThread::Run([action = std::move(action)] {
        // An empty action, or one made before initialization has started, is dropped here. Others
        // are queued even when the SDK is ready, which keeps them behind earlier ones.
        if (action && Instance().InitializationStarted())
            Shared().Queue.push_back(action);
        ProcessEventsQueue();
    });
}

void AnalyticsSdkFacade::ProcessEventsQueue()
{
    State& state = Shared();
    // Readiness is tested first, so the flag is not set while the SDK is still starting. If an
    // action makes another SDK call, the nested run returns here and the outer loop picks up the
    // new entry: A queues C while B waits, and the order stays A, B, C.
    if (!Initialized() || std::exchange(state.Draining, true))
        return;

    while (!state.Queue.empty())
    {
        const std::function<void()> action = std::move(state.Queue.front());
        // Removed before it runs, so an action that throws is not tried again.
        state.Queue.pop_front();
        try
        {
            action();
        }
        catch (...)
        {
            // Not the exception channel: the hub would send that here as an event, which could fail in turn for ever.
            Engine::Console::Error("[AnalyticsSdkFacade] An SDK call failed: " +
                                   Engine::Describe(std::current_exception()));
        }
    }
    // Reached even after a failed action, because the loop catches everything; a flag left set
    // would block all later calls.
    state.Draining = false;
}

void AnalyticsSdkFacade::SetUserAttribute(std::string name, Sdk::IGameAnalytics::Attribute value)
{
    CallSdk(&Sdk::IGameAnalytics::SetUserAttribute, std::move(name), std::move(value));
}

void AnalyticsSdkFacade::TrackEvent(std::string name, Sdk::IGameAnalytics::Parameters parameters)
{
    CallSdk(&Sdk::IGameAnalytics::SendCustomEvent, std::move(name), std::move(parameters));
}

void AnalyticsSdkFacade::TrackInAppPurchase(std::string store, std::string currency, float price, std::string itemID,
                                            std::string category)
{
    CallSdk(&Sdk::IGameAnalytics::SendPurchaseEvent, std::move(store), std::move(currency), price, std::move(itemID),
            std::move(category));
}

void AnalyticsSdkFacade::TrackAdRevenue(AdType adType, GameAnalyticsAdRevenueInfo info)
{
    // The SDK takes the revenue last, while the struct has it first.
    CallSdk(&Sdk::IGameAnalytics::SendAdEvent, adType, info.AdProvider, info.AdID, info.Location, info.Revenue);
}

void AnalyticsSdkFacade::TrackBannerAdRevenue(const GameAnalyticsAdRevenueInfo& info)
{
    TrackAdRevenue(AdType::Banner, info);
}

void AnalyticsSdkFacade::TrackInterstitialAdRevenue(const GameAnalyticsAdRevenueInfo& info)
{
    TrackAdRevenue(AdType::Interstitial, info);
}

void AnalyticsSdkFacade::TrackRewardedAdRevenue(const GameAnalyticsAdRevenueInfo& info)
{
    TrackAdRevenue(AdType::Reward, info);
}

// The three methods below fix the kind and leave the rest to this one.
void AnalyticsSdkFacade::TrackProgressionEvent(Progression kind, std::string environment, std::string stage)
{
    CallSdk(&Sdk::IGameAnalytics::SendProgressionEvent, kind, std::move(environment), std::move(stage));
}

void AnalyticsSdkFacade::TrackProgressionStartedEvent(const std::string& environment, const std::string& stage)
{
    TrackProgressionEvent(Progression::Started, environment, stage);
}

void AnalyticsSdkFacade::TrackProgressionCompletedEvent(const std::string& environment, const std::string& stage)
{
    TrackProgressionEvent(Progression::Completed, environment, stage);
}

void AnalyticsSdkFacade::TrackProgressionFailedEvent(const std::string& environment, const std::string& stage)
{
    TrackProgressionEvent(Progression::Failed, environment, stage);
}

}
