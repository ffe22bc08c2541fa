/*
 * Works out the price of an extra from the player's counts and the configuration at the moment of
 * asking, so two calls can give different answers.
 */
#include "game/shell/ads/RewardPayment.h"

#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"

namespace App::RewardPayment
{

namespace
{
constexpr int FREE_ROUNDS = 2;
}

RewardPrice CurrentPrice()
{
    // Totals of 0 and 1 are free; from 2 on the player pays.
    const bool newcomer = UserData::Instance().totalGamesCount.Value() < FREE_ROUNDS;
    return newcomer && AppConfig::GetAdFreeRewards() ? RewardPrice::Free : SkipOrAd();
}

RewardPrice SkipOrAd()
{
    const bool hasSkips = UserData::Instance().skips.Value() > 0;
    return hasSkips && AppConfig::GetSkipsEnabled() ? RewardPrice::Skip : RewardPrice::Ad;
}

bool SpendSkip(const std::string& location)
{
    auto& skips = UserData::Instance().skips;
    // Checked here again, since the price a caller holds may be older than the last skip spent.
    if (skips.Value() <= 0)
        return false;
    skips.Decrease(1);
    Services::AnalyticsService()->SetUserProperty("skips", skips.Value());
    Services::AnalyticsService()->TrackSkipsDecreased(location, 1);
    return true;
}

std::string Source(RewardPrice price)
{
    if (price == RewardPrice::Free)
        return "free";
    return price == RewardPrice::Skip ? "skips" : "rewarded";
}

}
