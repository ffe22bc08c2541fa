/*
 * Asks the store for its review dialog in two steps: a request, then a launch that uses the `Info`
 * of that request. `Succeeds` polls each of them to its end. A failed request is logged and
 * nothing is launched.
 */
#include "monetization/platform/StoreReviewService.h"

#include "engine/core/Console.h"
#include "engine/core/Scope.h"
#include "engine/core/Waits.h"
#include "monetization/ads/AdContracts.h"
#include "sdk/Installed.h"
#include "sdk/ReviewManager.h"

#include <fmt/format.h>

namespace Corvana::Framework
{

using namespace Engine;

namespace
{

constexpr const char* LOG_PREFIX = "[StoreReviewService] ShowStoreReviewDialog";

// Takes the operation by value, so that the coroutine's frame keeps it alive between polls. `name`
// is a bare pointer and has to outlive the task, as a string literal does.
Task<bool> Succeeds(std::shared_ptr<const Sdk::ReviewOperation> operation, const char* name)
{
    while (!operation->IsDone)
        co_await DelayReal(100ms);
    if (operation->Error == Sdk::ReviewErrorCode::NoError)
        co_return true;
    Console::Error(fmt::format("{} {} failed: {}", LOG_PREFIX, name, Sdk::ToString(operation->Error)));
    co_return false;
}

}

StoreReviewService::StoreReviewService(IAdService* adService, IStoreReviewAnalyticsTracker* analyticsTracker)
    : _adService(adService), _analyticsTracker(analyticsTracker)
{
}

void StoreReviewService::ShowReviewDialog()
{
    if (_analyticsTracker)
        _analyticsTracker->TrackStoreReview();
    // The dialog pauses the application, and coming back from it must not bring an ad.
    if (_adService)
        _adService->Interstitial().SetTriggerOnAppUnpaused(false);
    // Run on the global scope, so the flow is not bound to a scope of this service.
    Scope::Global().Run(ShowStoreReviewDialog());
}

Task<> StoreReviewService::ShowStoreReviewDialog()
{
    Console::Info(LOG_PREFIX);
    const auto request = Sdk::Get<Sdk::IReviewManager>().RequestReviewFlow();
    if (co_await Succeeds(request, "RequestReviewFlow"))
        co_await Succeeds(Sdk::Get<Sdk::IReviewManager>().LaunchReviewFlow(request->Info), "LaunchReviewFlow");
}

}
