#pragma once

#include "engine/core/Scope.h"
#include "engine/core/Task.h"
#include "game/shell/ads/RewardPayment.h"

namespace App
{

struct RoundContext;

/// What a round sells at its end: two extra balls and a hint, each once. The buttons take the price themselves, so one
/// is shown only while its goods can be given.
class RoundOffers : public Engine::Scoped
{
public:
    explicit RoundOffers(RoundContext& round);

    /// Withdraws both offers, and makes the hint available again.
    void Reset();

    void SetUpExtraBallsWidget();
    /// Does nothing while there is nothing to point out.
    void OfferHint();
    void WithdrawHint();

private:
    void OnAdStarted();
    void OnAdEnded();
    void OnExtraBallsAdStarted();
    void OnExtraBallsPaid(RewardPrice price);
    void OnExtraBallsHidden();
    Engine::Task<> ApplyExtraBalls();
    void OnHintChosen(RewardPrice price);
    void OnHintPaid(RewardPrice price);

    RoundContext& mRound;
    bool mHintUsed = false;
};

}
