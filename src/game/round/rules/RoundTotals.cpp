/*
 * Adds up what the daubs of a round bring: each comparison with a booster type counts as 0 or 1,
 * while a coin cell is worth the amount that the caller passes.
 */
#include "game/round/rules/RoundTotals.h"

#include "game/round/rules/Round.h"

namespace App
{

void RoundTotals::Collect(const Daub& daub, int cellCoinsCount)
{
    mLevelBingoPoints += daub.bingos;
    mLevelKeys += daub.booster == BoosterType::Key;
    mLevelCoins += daub.booster == BoosterType::Coin ? cellCoinsCount : 0;
    mLevelGifts += daub.booster == BoosterType::Gift;
    mLevelPuzzles += daub.booster == BoosterType::Puzzle;
    mLevelTickets += daub.booster == BoosterType::Ticket;
}

bool RoundTotals::HasRewards() const
{
    return mLevelBingoPoints > 0 || mLevelKeys > 0 || mLevelCoins > 0 || mLevelGifts > 0 || mLevelPuzzles > 0;
}

}
