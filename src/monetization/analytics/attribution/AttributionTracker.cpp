/*
 * Turns the game's analytics calls into events of the attribution SDK. Each event goes through
 * TrackEvent to SendEvent, which drops it unless its token is known, attaches the parameters, logs
 * it and hands it to the adapter. Initialize configures and starts the SDK with its first session
 * held back, and a coroutine releases that session once the tracking gate and the consent status
 * are both ready.
 */
#include "monetization/analytics/attribution/AttributionTracker.h"

#include "engine/core/Format.h"
#include "engine/core/Waits.h"
#include "monetization/analytics/PropertyValues.h"
#include "monetization/analytics/attribution/internal/Parameters.h"
#include "monetization/platform/att/ATTGate.h"
#include "sdk/Attribution.h"

#include <utility>

namespace Corvana::Framework
{

namespace
{
using Engine::Json;

// Shared by the start and finish events, so both describe a level with the same keys.
Json LevelParameters(ILevelProgressAnalyticsProperties& level)
{
    return {{"level_id", level.LevelNumber},
            {"level_name", TextOrNull(level.LevelName)},
            {"level_line", TextOrNull(level.LevelLine)}};
}
}

// Members are built in the order of their declaration, so the class must declare the factory
// before the adapter and the service, the adapter before the common properties, and the logger
// before the service.
AttributionTracker::AttributionTracker(OptionalAttributionTokens optionalTokens)
    : AttributionTokens(std::move(optionalTokens)), _logger(NoStackLoggerFactory::CreateLogger("AttributionTracker")),
      _wrapperFactory(AttributionSdkAdapterFactoryProvider::CreateFactory()),
      _sdkAdapter(_wrapperFactory->CreateAdapter()), _commonProperties(*_sdkAdapter),
      _attributionService(*_wrapperFactory, *_logger)
{
}

void AttributionTracker::Initialize(const std::string& appToken)
{
    const auto config = _wrapperFactory->CreateConfigWrapper(appToken, true, false);
    config->SetLogLevel(AttributionSdkLogLevel::Info);
    config->SetSendingInBackgroundEnabled(false);
    config->SetDeferredDeeplinkOpeningEnabled(true);
    // This delay is ended by EndFirstSessionDelayWhenAllowed, which Initialize launches last.
    config->SetFirstSessionDelayEnabled(true);
    // The delegates and the service's listeners must be on the config before InitSdk receives it.
    LogResults(*config);
    _attributionService.Listen(*config);
    _dailyUserLifetimeService.Initialize();

    _logger->Log("Starting the attribution SDK");
    _sdkAdapter->InitSdk(*config);
    _attributionService.RequestAttribution();
    _scope.Run(EndFirstSessionDelayWhenAllowed());
}

void AttributionTracker::LogResults(IAttributionConfigWrapper& config)
{
    // Each delegate keeps its own copy of the prefix, because it is called after this method has
    // returned.
    const auto logEvent = [this](std::string prefix) {
        return _scope.Guard([this, prefix](const IAttributionEventResultWrapper& result) {
            _logger->Log(prefix + result.Message() + ", " + result.EventToken());
        });
    };
    const auto logSession = [this](std::string prefix) {
        return _scope.Guard([this, prefix](const IAttributionSessionResultWrapper& result) {
            _logger->Log(prefix + result.Message());
        });
    };
    config.SetEventSuccessDelegate(logEvent("EventSuccessCallback "));
    config.SetEventFailureDelegate(logEvent("EventFailureCallback "));
    config.SetSessionSuccessDelegate(logSession("SessionSuccessCallback "));
    config.SetSessionFailureDelegate(logSession("SessionFailureCallback "));
}

Engine::Task<> AttributionTracker::EndFirstSessionDelayWhenAllowed()
{
    // Either condition may come first. A refused consent also counts as ready; what matters is
    // that a status has been reported.
    co_await Engine::WaitUntil([this] { return ATT::ATTGate::Ready() && _consentStatusReady; });
    _sdkAdapter->EndFirstSessionDelay();
}

void AttributionTracker::TrackEvent(const std::string& eventToken, const Json& properties)
{
    TrackEvent(eventToken, properties, {});
}

void AttributionTracker::TrackEvent(const std::string& eventToken, const Json& properties, const EventExtras& extras)
{
    // The daily check follows only an event that was really handed over. Calling SendEvent
    // directly skips it.
    if (SendEvent(eventToken, properties, extras))
        _dailyUserLifetimeService.Check();
}

bool AttributionTracker::SendEvent(const std::string& eventToken, const Json& properties, const EventExtras& extras)
{
    const std::optional<std::string> name = TokenName(eventToken);
    // An empty or unknown token ends here, with nothing logged or sent, so callers need not test
    // whether a milestone is configured.
    if (!name)
        return false;

    const auto event = _wrapperFactory->CreateEventWrapper(eventToken);
    AttributionInternal::AddCallbackParameters(*event, properties);
    // The copy serves the log alone. Partner parameters are added to it so that one line shows
    // everything, and they replace a property of the same key there, but not in the event.
    Json logged = properties;
    for (const auto& [key, value] : extras.PartnerParameters)
    {
        event->AddPartnerParameter(key, value);
        logged[key] = value;
    }
    // Amount, currency and transaction id travel together; an event without revenue gets none of
    // them.
    if (extras.Revenue)
    {
        event->SetRevenue(extras.Revenue->Amount, extras.Revenue->Currency);
        event->SetTransactionId(extras.Revenue->TransactionId);
    }

    _logger->Log(Engine::Format("TrackEvent {0} {1} {2}\n session: {3}", *name, eventToken,
                                AttributionInternal::LogText(logged), _commonProperties.PropertiesString()));
    _sdkAdapter->TrackEvent(*event);
    return true;
}

void AttributionTracker::SetCommonEventProperties(ICommonAnalyticsEventProperties& properties)
{
    _commonProperties.SetCommonEventProperties(properties);
}

void AttributionTracker::RegisterAttributionTracker(IAttributionReceiver& receiver)
{
    _attributionService.RegisterAttributionTracker(receiver);
}

void AttributionTracker::TrackConsentStatus(ConsentStatus status)
{
    const bool allowed = IsGranted(status);
    const auto sharing = _wrapperFactory->CreateThirdPartySharing(allowed);
    // All three options carry the same answer: "1" each when consent is granted, "0" each
    // otherwise.
    for (const char* option : {"eea", "ad_personalization", "ad_user_data"})
        sharing->AddGranularOption(Sdk::IAttribution::CONSENT_SIGNALS_PARTNER, option, allowed ? "1" : "0");
    _sdkAdapter->TrackThirdPartySharing(*sharing);
    // Set after the sharing choice has gone to the adapter, because it can release the first
    // session, which should not start before that choice.
    _consentStatusReady = true;
}

void AttributionTracker::TrackABTests(const TestValues& tests)
{
    // One event for each test. TokenName does not search the optional tokens, so these go out only
    // if the token is also known in another way, such as through RegisterToken.
    for (const auto& [name, group] : tests)
        TrackEvent(ABTestToken(), {{"test_name", name}, {"test_group", group}});
}

void AttributionTracker::TrackTestsActivationEvent(const Json& properties)
{
    TrackEvent(TestsActivationToken(), properties);
}

void AttributionTracker::TrackLevelStarted(ILevelStartedAnalyticsProperties& properties)
{
    TrackEvent(LevelStartToken(), LevelParameters(properties));
    // Only an exact level number matches. With a token under 10, level 10 sends two events and
    // level 11 just the start event.
    if (const std::string* milestone = LevelsStartedCountTokens().Find(properties.LevelNumber))
        TrackEvent(*milestone);
}

void AttributionTracker::TrackLevelCompleted(ILevelCompletedAnalyticsProperties& properties)
{
    EventExtras extras;
    // Padded to four digits, so level 7 goes as 0007.
    extras.PartnerParameters["level_complete"] = Engine::ToText(properties.LevelNumber, "D4");
    // Left out while no user id is set, rather than sent empty.
    if (!_userID.empty())
        extras.PartnerParameters["user_id"] = _userID;
    TrackLevelFinished(properties, "win", extras);
}

void AttributionTracker::TrackLevelFailed(ILevelFailedAnalyticsProperties& properties)
{
    // The reason for the failure takes the place of "win" as the result, and no partner parameters
    // are sent.
    TrackLevelFinished(properties, properties.Reason, {});
}

void AttributionTracker::TrackLevelFinished(ILevelFinishedAnalyticsProperties& level, const std::string& result,
                                            const EventExtras& extras)
{
    // Winning level 7 in 42 seconds adds level_time 42 and level_result "win" to the three level
    // parameters.
    const Json outcome = {{"level_time", WholeSeconds(level.LevelTime)}, {"level_result", result}};
    TrackEvent(LevelFinishToken(), Merged(LevelParameters(level), outcome), extras);
}

}
