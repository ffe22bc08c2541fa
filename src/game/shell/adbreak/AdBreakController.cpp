/*
 * Checks the conditions for a break, then announces it and opens its popup after a delay.
 * TryShowAdBreak does the checking and hands over to the coroutine ShowPopup, which runs in
 * mAnnouncement so that OnRoundEnd can stop it. The static AdBreakPopupActive goes up with the
 * announcement and comes down when the popup is disabled or a round starts or ends.
 */
#include "game/shell/adbreak/AdBreakController.h"

#include "engine/core/Console.h"
#include "engine/core/Waits.h"
#include "engine/ui/Popups.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"

#include <fmt/format.h>

#include <array>

namespace App
{

using namespace Engine;

namespace
{

/// For the modes 1 to 3.
constexpr std::array AD_BREAK_POPUP_NAMES = {AdBreakController::AD_BREAK_POPUP_NAME_1,
                                             AdBreakController::AD_BREAK_POPUP_NAME_2,
                                             AdBreakController::AD_BREAK_POPUP_NAME_3};

}

void AdBreakController::OnRoundStart()
{
    mBreakShown = false;
    AdBreakPopupActive = false;
    // The current round counts too: after a break, a repeat setting of 3 allows the next one in
    // the third round that follows.
    ++mRoundsSinceBreak;
}

void AdBreakController::OnRoundEnd()
{
    // Clearing comes first, so an announcement still waiting cannot open its popup after the
    // round. The flag must then be lowered by hand, as no popup exists to do it.
    mAnnouncement.Clear();
    AdBreakPopupActive = false;
    if (mPopup)
        mPopup->Hide(true);
}

void AdBreakController::TryShowAdBreak(int levelBallsLeft, int currentBallsCount)
{
    const bool noAds = UserData::Instance().noAds;
    const bool adReady = Services::AdService()->Interstitial().CheckShowConditions();
    const int mode = AppConfig::GetAdBreakMode();
    const int round = UserData::Instance().totalGamesCount;
    // The share of balls already drawn, in percent: 15 left of 60 gives 75. Both limits are
    // inclusive.
    const float progress = (1 - static_cast<float>(levelBallsLeft) / static_cast<float>(currentBallsCount)) * 100;
    const auto minProgress = static_cast<float>(AppConfig::GetAdBreakProgressMin());
    const auto maxProgress = static_cast<float>(AppConfig::GetAdBreakProgressMax());

    const bool starts = adReady && !noAds && mode != 0 && !mBreakShown &&
                        mRoundsSinceBreak >= AppConfig::GetAdBreakRepeat() && round >= AppConfig::GetAdBreakRound() &&
                        mCurrentBingoCount >= AppConfig::GetAdBreakBingo() && minProgress <= progress &&
                        progress <= maxProgress;
    Console::Info(fmt::format("[AdBreakController] TryShowAdBreak. adReady: {}, noAds: {}, mode: {}, shown: {}, "
                              "repeat: {}/{}, round: {}/{}, bingo: {}/{}, progress: {} in {}..{}, result: {}",
                              adReady, noAds, mode, mBreakShown, mRoundsSinceBreak, AppConfig::GetAdBreakRepeat(),
                              round, AppConfig::GetAdBreakRound(), mCurrentBingoCount, AppConfig::GetAdBreakBingo(),
                              progress, minProgress, maxProgress, starts));
    if (!starts)
        return;

    // Recorded before the popup opens, so balls during the delay cannot start a second break.
    mBreakShown = true;
    mRoundsSinceBreak = 0;
    mAnnouncement.Run(ShowPopup(mode));
}

Task<> AdBreakController::ShowPopup(int mode)
{
    if (mode < 1 || mode > std::ssize(AD_BREAK_POPUP_NAMES))
        co_return;

    // Modes count from 1 and the array from 0; any mode outside the list has returned above
    // without raising the flag.
    const char* name = AD_BREAK_POPUP_NAMES[mode - 1];
    // Raised before the wait, so the time up to the popup already counts as part of the break.
    AdBreakPopupActive = true;
    Services::AnalyticsService()->TrackWindowShown(name);
    co_await Delay(POPUP_SHOW_DELAY);
    // An ad that came by itself over the pause popup would take the player by surprise.
    co_await WaitWhile(Popups::IsAnyVisible);
    mPopup = Popups::Show(name);
}

}

#include "moc_AdBreakController.cpp"
