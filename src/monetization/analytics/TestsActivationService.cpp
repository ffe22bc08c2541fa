/*
 * Sends the tests activation event during session 0, once the configuration is initialised, the
 * ATT gate is ready and the configuration has been fetched. `Start` decides whether to wait at
 * all, a coroutine in the service's scope polls the conditions, and a stored preference records
 * that the event is done with. The code tests that preference by its presence, not by its value.
 */
#include "monetization/analytics/TestsActivationService.h"

#include "engine/core/Console.h"
#include "engine/core/Waits.h"
#include "engine/storage/Preferences.h"
#include "framework/config/Config.h"
#include "monetization/analytics/BasicAnalyticsTracker.h"
#include "monetization/analytics/TestsReport.h"
#include "monetization/analytics/app/AppAnalyticsFacade.h"
#include "monetization/platform/att/ATTGate.h"

namespace Corvana::Framework::Internal
{

namespace
{
using namespace std::chrono_literals;
using Engine::Preferences;

constexpr auto SENT_KEY = "ActivationEventSent";
constexpr auto EVENT_NAME = "TutorialDecide";
constexpr auto POLL_INTERVAL = 200ms;
}

void TestsActivationService::Start(int sessionId, Config& config)
{
    // A later session sets the mark without sending anything, so an event missed in session 0 is
    // given up.
    if (sessionId > 0)
        Preferences::SetInt(SENT_KEY, 1);
    else if (!Preferences::HasKey(SENT_KEY))
        config.AddOnInitializedCallback(this, &TestsActivationService::OnConfigInitialized);
}

void TestsActivationService::OnConfigInitialized(Config& config)
{
    // The scope is emptied first, so that another initialisation does not add a second wait to it.
    // The configuration is held by pointer across the delays and must outlive the wait.
    Stop();
    _scope.Run(WaitForConditionsAndSendActivationEvent(&config));
}

Engine::Task<> TestsActivationService::WaitForConditionsAndSendActivationEvent(const Config* config)
{
    if (!ATT::ATTGate::Ready())
    {
        while (!ATT::ATTGate::Ready())
            co_await Engine::Delay(POLL_INTERVAL);
        // This extra pause is made just when the gate was not ready at first.
        co_await Engine::Delay(100ms);
    }
    while (!config->Fetched())
        co_await Engine::Delay(POLL_INTERVAL);

    // The mark may have been set during the waits, so it is looked up again right before sending.
    if (!Preferences::HasKey(SENT_KEY))
        DoSendTestsActivationEvent(*config);
}

void TestsActivationService::DoSendTestsActivationEvent(const Config& config)
{
    Engine::Console::Info("[TestsActivationService] DoSendTestsActivationEvent");
    AppAnalyticsFacade::LogEvent(EVENT_NAME);
    Engine::Console::Info("TutorialDecide sent");
    _tracker.SetUserProperty(EVENT_NAME, true);

    // Starting from an object gives an empty map, not null, when no tests are configured.
    Engine::Json properties = Engine::Json::object();
    for (const auto& [key, value] : ConfiguredTests(config))
        properties[key] = value;
    _tracker.SendTestsActivationEvent(EVENT_NAME, properties);
    // Set last, so that an error thrown while sending leaves the event unmarked.
    Preferences::SetInt(SENT_KEY, 1);
}

}
