/*
 * Gathers the figures of a round from its plan, totals and flags and hands them to the analytics
 * service. Nothing is stored here: each value is read at the moment of the call, so a report must
 * be made while the round still holds its figures, before they are reset for another.
 */
#include "game/round/flow/RoundAnalytics.h"

#include "game/round/flow/RoundContext.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/audio/NumberSoundsController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"

#include <algorithm>
#include <cmath>

namespace App
{
namespace
{

int VoiceType()
{
    // Asked anew for every report, so a voice changed during the round shows in the later events.
    return NumberSoundsController::Instance()->VoiceType();
}

}

// Static because it describes the player, not a round, and so can be called without one.
void RoundAnalytics::SetUserProperties()
{
    const UserData& user = UserData::Instance();
    const int tickets = user.landsTicketsCount;
    AnalyticsService& analytics = *Services::AnalyticsService();
    analytics.SetUserProperty("bingoPointsThree", user.bingoPointsThree.Value());
    analytics.SetUserProperty("bingoPointsFour", user.bingoPointsFour.Value());
    analytics.SetUserProperty("galleryEnabled", AppConfig::GetGalleryEnabledValue());
    analytics.SetUserProperty("galleryLevel", AppConfig::GetGalleryLevelValue());
    analytics.SetUserProperty("landsTicketsCount", tickets);
    // Both conditions must hold: with a total of 50, the lands count as opened at 50 tickets but
    // not at 49, and never while they are disabled.
    analytics.SetUserProperty("landsOpened",
                              AppConfig::GetLandsEnabled() && tickets >= AppConfig::GetLandsTicketsTotal());
}

void RoundAnalytics::TrackGameStart() const
{
    Services::AnalyticsService()->TrackGameStart(mRound.plan.cardsCount, BoostersCount(), mRound.plan.luck,
                                                 mRound.mLuckyCharmEnabled, mRound.game.BoosterRolls(), VoiceType());
}

void RoundAnalytics::TrackMatchFound() const
{
    const BallPicker& balls = mRound.rules->Balls();
    // The share of balls drawn, in percent of those at the start: 10 of 40 gives 25. The divisor
    // is at least 1, so a round without balls does not divide by zero. Balls added later do not
    // raise the divisor, so the figure can pass 100.
    const double progress = 100.0 * static_cast<double>(balls.Drawn().size()) / std::max(balls.BallsAtStart(), 1);
    const RoundTotals& won = mRound.game;
    // In the default rounding mode a half goes to the even neighbour: 5 of 40 is 12.5 and is sent
    // as 12, while 15 of 40 is 37.5 and becomes 38.
    Services::AnalyticsService()->TrackMatchFound(mRound.plan.cardsCount, mRound.mMatchesFound,
                                                  static_cast<int>(std::nearbyint(progress)), won.mLevelBingoPoints,
                                                  won.mLevelKeys, won.mLevelCoins, mRound.mGameTime, VoiceType());
}

void RoundAnalytics::TrackBingo(int count) const
{
    // The count is that of a single daub, as DaubScorer passes it, not the sum for the round.
    Services::AnalyticsService()->TrackBingo(mRound.plan.cardsCount, BoostersCount(), mRound.plan.luck, count,
                                             mRound.mGameTime, VoiceType());
}

void RoundAnalytics::TrackGameFinish() const
{
    const RoundTotals& won = mRound.game;
    // SkipTime leaves out the time in which the countdown was paused. Read it before
    // EndPhase::Reset, which brings it back to 0.
    Services::AnalyticsService()->TrackGameFinish(mRound.plan.cardsCount, BoostersCount(), mRound.plan.luck,
                                                  mRound.mLuckyCharmEnabled, won.mLevelBingoPoints, won.mLevelKeys,
                                                  won.mLevelCoins, mRound.mGameTime, mRound.endPhase.SkipTime(),
                                                  won.mLevelPuzzles, won.mLevelTickets, VoiceType());
}

void RoundAnalytics::TrackGameLeave() const
{
    const RoundTotals& won = mRound.game;
    Services::AnalyticsService()->TrackGameLeave(mRound.plan.cardsCount, BoostersCount(), mRound.plan.luck,
                                                 mRound.mLuckyCharmEnabled, won.mLevelBingoPoints, won.mLevelKeys,
                                                 won.mLevelCoins, mRound.mGameTime, VoiceType());
}

int RoundAnalytics::BoostersCount() const
{
    // Counts entries, so the same booster taken twice counts as two.
    return static_cast<int>(mRound.game.mAdditionalLevelBoosters.size());
}

}
