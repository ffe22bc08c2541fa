/*
 * Puts up the extra balls and the hint after the last ball, and gives out what has been paid for.
 * The reward buttons report to the handlers connected here. The start of an ad holds the
 * countdown, and its end or failure releases it. Extra balls take the round back from the end
 * phase to BallCaller, while a hint leaves the end phase running.
 */
#include "game/round/flow/RoundOffers.h"

#include "game/round/balls/BallQueue.h"
#include "game/round/cards/CardTable.h"
#include "game/round/flow/RoundContext.h"
#include "game/round/widgets/OfferButton.h"
#include "game/shell/ads/AdService.h"
#include "game/shell/ads/RewardButton.h"
#include "game/shell/analytics/AnalyticsService.h"
#include "game/shell/audio/AudioController.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "game/shell/services/Services.h"

namespace App
{

using namespace Engine;

RoundOffers::RoundOffers(RoundContext& round) : mRound(round)
{
    RewardButton& extraBalls = round.screen.ExtraBallsButtonWidget->Payment();
    // The extra balls have a handler of their own here because their click is reported when the ad
    // starts; the hint's is reported as soon as it is chosen.
    extraBalls.OnAdStarted.Add(this, &RoundOffers::OnExtraBallsAdStarted);
    extraBalls.OnAdFailed.Add(this, &RoundOffers::OnAdEnded);
    extraBalls.OnPaid.Add(this, &RoundOffers::OnExtraBallsPaid);
    round.screen.ExtraBallsButtonWidget->OnHideFinished.Add(this, &RoundOffers::OnExtraBallsHidden);

    RewardButton& hint = round.screen.HintButtonWidget->Payment();
    hint.OnChosen.Add(this, &RoundOffers::OnHintChosen);
    hint.OnAdStarted.Add(this, &RoundOffers::OnAdStarted);
    hint.OnAdFailed.Add(this, &RoundOffers::OnAdEnded);
    hint.OnPaid.Add(this, &RoundOffers::OnHintPaid);
}

void RoundOffers::Reset()
{
    // The flag for the extra balls lies in RoundContext and is not cleared here.
    mHintUsed = false;
    mRound.screen.ExtraBallsButtonWidget->Hide(true);
    mRound.screen.HintButtonWidget->Hide(true);
}

void RoundOffers::SetUpExtraBallsWidget()
{
    // No offer for a second time, in the tutorial, or when there are no more balls to draw.
    if (mRound.mExtraBallsReceived || mRound.mTutorial || mRound.rules->Balls().IsListExhausted())
        return;
    mRound.screen.ExtraBallsButtonWidget->Offer();
    Services::AdService()->HideBanner();
}

void RoundOffers::OfferHint()
{
    // When cells light up by themselves a hint would add nothing, so it is held back then too.
    if (!mHintUsed && mRound.rules->IsSomeCellAvailable() && !BallCaller::HighlightsByItself() &&
        UserData::Instance().totalGamesCount >= AppConfig::GetHintRoundLevel())
        mRound.screen.HintButtonWidget->Offer();
}

void RoundOffers::WithdrawHint()
{
    mRound.screen.HintButtonWidget->Hide();
}

void RoundOffers::OnAdStarted()
{
    // The countdown must stand still, or the round could end behind the ad. mShowingAd tells
    // RoundPause that the application's pause is expected.
    mRound.endPhase.SetCountdownPaused(true);
    mRound.mShowingAd = true;
    mRound.game.ShowPreloader(true);
}

void RoundOffers::OnAdEnded()
{
    mRound.endPhase.SetCountdownPaused(false);
    mRound.mShowingAd = false;
    mRound.game.ShowPreloader(false);
}

void RoundOffers::OnExtraBallsAdStarted()
{
    Services::AnalyticsService()->TrackExtraBallsButtonClicked(RewardPayment::Source(RewardPrice::Ad));
    OnAdStarted();
}

void RoundOffers::OnExtraBallsPaid(RewardPrice price)
{
    // Only an ad has set the waiting state, so only an ad has to undo it. A skip has no ad start,
    // so its click is reported here.
    if (price == RewardPrice::Ad)
        OnAdEnded();
    else if (price == RewardPrice::Skip)
        Services::AnalyticsService()->TrackExtraBallsButtonClicked(RewardPayment::Source(price));
    // The payment may arrive after the round was left. The ad's state has been undone by then, but
    // nothing is given out.
    if (!mRound.mGameStarted)
        return;

    mRound.mExtraBallsReceived = true;
    mRound.mFinished = false;
    // Stops the countdown before the flight, so it cannot end the round while the balls are on
    // their way. The flight therefore runs in the routines of the round, not in those of the end
    // phase.
    mRound.endPhase.Stop();
    mRound.screen.ExtraBallsButtonWidget->Hide();
    mRound.routines.Run(ApplyExtraBalls());
}

// The button lies where the banner does.
void RoundOffers::OnExtraBallsHidden()
{
    if (mRound.mGameStarted)
        Services::AdService()->ShowBanner();
}

Task<> RoundOffers::ApplyExtraBalls()
{
    // The balls are added after the landing and before the caller starts, which needs them to draw
    // from.
    co_await mRound.flights.TweenBooster(BoosterType::ExtraBalls);
    mRound.rules->Balls().AddExtraBalls();
    mRound.screen.Queue->SetBallsLeft(mRound.rules->Balls().BallsLeft());
    mRound.caller.Start();
}

void RoundOffers::OnHintChosen(RewardPrice price)
{
    Services::AnalyticsService()->TrackGameHintUsed(RewardPayment::Source(price));
}

void RoundOffers::OnHintPaid(RewardPrice price)
{
    if (price == RewardPrice::Ad)
        OnAdEnded();
    if (!mRound.mGameStarted)
        return;

    // Blocks another offer if the end phase comes round again after extra balls.
    mHintUsed = true;
    WithdrawHint();
    AudioController::PlayBoosterHint();
    mRound.screen.Table->SetCellsHighlightEnabled(mRound.rules->AvailableCells());
}

}
