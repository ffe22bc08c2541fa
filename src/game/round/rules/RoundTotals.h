#pragma once

namespace App
{

struct Daub;

/// What a round has won. The totals outlast the round: the popups that follow it double, credit and spend them.
struct RoundTotals
{
    /// Adds the daub's bingos and the booster that lay on its cell.
    void Collect(const Daub& daub, int cellCoinsCount);
    /// Whether the rewards popup has anything to show. Tickets are handed out by the menu.
    bool HasRewards() const;

    int mLevelBingoPoints = 0;
    int mLevelKeys = 0;
    int mLevelCoins = 0;
    int mLevelGifts = 0;
    int mLevelPuzzles = 0;
    int mLevelTickets = 0;
};

}
