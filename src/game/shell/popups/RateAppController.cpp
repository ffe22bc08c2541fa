/*
 * Passes the request to rate the game on to the store review service, which is built with the ad
 * and analytics services.
 */
#include "game/shell/popups/RateAppController.h"

#include "engine/core/Console.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"

namespace App
{

// Taking references means that neither pointer handed to the review service is null.
RateAppController::RateAppController(AdService& adService, AnalyticsService& analyticsService)
    : _storeReviewService(&adService, &analyticsService)
{
}

void RateAppController::ShowRateAppDialog()
{
    Engine::Console::Info("[RateAppController] ShowRateAppDialog");
    _storeReviewService.ShowReviewDialog();
}

}
