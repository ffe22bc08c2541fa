/*
 * Walks through the SDK's consent flow in asynchronous steps: update the information, load the
 * form, show it, finish. Then wraps each step as the completion for the SDK call before it. The
 * flow goes straight to Finish on an error, or when ads may be requested without a form. SetStatus
 * then stores the status, runs the waiting callbacks, tells the tracker and raises the event, in
 * that order.
 */
#include "monetization/ads/consent/ConsentService.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "framework/container/Descriptor.h"
#include "monetization/ads/AdTimeScaleController.h"
#include "sdk/Installed.h"

#include <fmt/format.h>

#include <utility>

namespace Corvana::Framework::Ads
{

using Engine::Console;

namespace
{

Sdk::IConsentForm& Form()
{
    return Sdk::Get<Sdk::IConsentForm>();
}

/// The SDK numbers its statuses as we do.
ConsentStatus SdkStatus()
{
    return static_cast<ConsentStatus>(Form().Status());
}

const char* NameOf(ConsentStatus status)
{
    switch (status)
    {
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
    default: return "Unknown";
    }
}

}

void ConsentService::Describe(Descriptor<ConsentService>& type)
{
    type.Constructor<IConsentTracker*>().Implements<IConsentService, IConsentStatusHolder>();
}

ConsentService::ConsentService(IConsentTracker* analyticsTracker) : _analyticsTracker(analyticsTracker) {}

ConsentService::~ConsentService()
{
    if (_formShown)
        AdTimeScaleController::Restore();
}

void ConsentService::RequestConsentInformation(std::function<void()> callback)
{
    // Queued before the check below, so that a caller who arrives during the first request shares
    // its answer. Once the status is resolved, Add runs the callback at once.
    if (callback)
        _callback.Add(_scope, std::move(callback));
    // The flag keeps requests from overlapping. SetStatus clears it, so a request that ended with
    // the status still Unknown can be made again.
    if (ConsentResolved() || std::exchange(_requested, true))
        return;

    Console::Info("[ConsentService] RequestConsentInformation");
    Form().UpdateConsentInformation({.TagForUnderAgeOfConsent = false}, Then(&ConsentService::OnConsentInfoUpdated));
}

Sdk::IConsentForm::Completion ConsentService::Then(void (ConsentService::*step)(const Error&))
{
    return _scope.Guard(std::bind_front(step, this));
}

void ConsentService::OnConsentInfoUpdated(const Error& error)
{
    Console::Info("[ConsentService] OnConsentInfoUpdated");
    Console::Info(fmt::format("[ConsentService] Consent status = {}", NameOf(SdkStatus())));
    if (error || Form().CanRequestAds())
        return Finish(error);
    Form().LoadForm(Then(&ConsentService::OnFormLoaded));
}

void ConsentService::OnFormLoaded(const Error& error)
{
    Console::Info("[ConsentService] ConsentForm loading callback");
    if (error)
        return Finish(error);
    AdTimeScaleController::Zero();
    // Tells the destructor that time was stopped here and still has to be set going.
    _formShown = true;
    Form().ShowForm(Then(&ConsentService::OnFormDismissed));
}

void ConsentService::OnFormDismissed(const Error& error)
{
    Console::Info("[ConsentService] ConsentForm dismissed callback");
    // Cleared along with the restore, so that the destructor does not restore a second time.
    _formShown = false;
    AdTimeScaleController::Restore();
    Finish(error);
}

void ConsentService::Finish(const Error& error)
{
    if (error)
        Console::Error(fmt::format("[ConsentService] {} - {}", error->Code, error->Message));
    // The status is read even after an error, so waiting callers get an answer and the status
    // counts as ready, perhaps as Unknown.
    SetStatus(SdkStatus());
}

void ConsentService::SetStatus(Ads::ConsentStatus status)
{
    Console::Info(fmt::format("[ConsentService] SetStatus. ConsentStatus = {0} / {0}", NameOf(status)));
    SetConsentStatus(status);
    // Cleared before the callbacks run, so that one of them can start a new request if the status
    // is still Unknown.
    _requested = false;
    _callback.Invoke();
    if (_analyticsTracker)
        Engine::RunGuarded([&] { _analyticsTracker->TrackConsentStatus(status); });
    OnConsentStatusReady.Raise(ConsentGranted());
}

}
