/*
 * Decides at construction whether the policy still needs accepting, and if so waits for the ad
 * consent status. Acceptance, from consent or from a direct call, is tracked, saved and then ends
 * tap reporting. Reporting starts only from `SetInitialized`, and only while the policy is not
 * approved.
 */
#include "monetization/platform/scene/PolicyService.h"

#include "engine/core/Console.h"
#include "engine/core/Waits.h"
#include "framework/util/SharedPrefs.h"

#include <fmt/format.h>

#include <utility>

namespace Corvana::Framework
{

namespace
{

constexpr const char* PREFS_POLICY_APPROVED = "PolicyApproved";

// Keeps a failing step from stopping the ones after it: an analytics error must not prevent the
// approval from being saved.
void LogFailureOf(const char* step, const std::function<void()>& action)
{
    try
    {
        action();
    }
    catch (const std::exception& error)
    {
        Engine::Console::Error(fmt::format("Error {}: {}", step, error.what()));
    }
}

}

PolicyService::PolicyService(IPolicyAnalyticsTracker* analyticsTracker, IAdService& adService)
    : _analyticsTracker(analyticsTracker)
{
    // `PolicyApproved` already holds the saved value here, as its member initialiser runs before
    // this body.
    if (PolicyApproved)
        SetInitialized();
    else
        _scope.Run(WaitForConsent(&adService.Consent()));
}

bool PolicyService::GetPolicyApproved()
{
    return SharedPrefs::GetInt(PREFS_POLICY_APPROVED) == 1;
}

void PolicyService::SetPolicyApproved()
{
    if (PolicyApproved)
        return;
    if (_analyticsTracker)
        LogFailureOf("tracking policy approved analytics event", [this] { _analyticsTracker->TrackPolicyApproved(); });
    LogFailureOf("setting policy approved prefs", [] { SharedPrefs::SetInt(PREFS_POLICY_APPROVED, 1); });
    // Set even if saving failed, so the approval then holds for this object although the saved
    // value is unchanged.
    PolicyApproved = true;
    Dispose();
}

void PolicyService::SetInitialized()
{
    // The flag is set before approval is checked, so an approved service also becomes initialised,
    // but without a listener.
    if (std::exchange(_initialized, true) || PolicyApproved)
        return;
    // The cast gives null for a missing tracker as well as for one that does not take taps.
    if (auto* tracker = dynamic_cast<IPolicyTapAnalyticsTracker*>(_analyticsTracker))
        _tapListener = PolicyTapListener::Create(*tracker);
}

void PolicyService::Dispose()
{
    // Clearing the pointer first makes a second call do nothing, which matters because approval
    // and the destructor both come here.
    if (const auto listener = std::exchange(_tapListener, nullptr))
        listener->Dispose();
}

Engine::Task<> PolicyService::WaitForConsent(const Ads::IConsentStatusHolder* consent)
{
    co_await Engine::WaitUntil([consent] { return consent->ConsentStatusReady(); });
    // Approval comes before `SetInitialized`, so granted consent does not create a listener just
    // to remove it.
    if (consent->ConsentGranted())
        SetPolicyApproved();
    SetInitialized();
}

}
