#pragma once

#include "monetization/platform/StoreReviewService.h"

namespace App
{

class AdService;
class AnalyticsService;

/// Asks the player to rate the game, through the store's own prompt. The prompt outlasts this object.
class RateAppController
{
public:
    RateAppController(AdService& adService, AnalyticsService& analyticsService);

    void ShowRateAppDialog();

private:
    Corvana::Framework::StoreReviewService _storeReviewService;
};

}
