#pragma once

#include "game/round/rewards/OwedPrize.h"
#include "game/shell/random/RandomUtility.h"

#include <string>

namespace App
{

/// What lies in a chest. A positive code is so many coins and any other is so many bingo points, negated, except for
/// the five that name an item.
struct ChestPrize
{
    // These three can be shown, but no chest holds them.
    static constexpr int MINE_KIRK = 1001;
    static constexpr int MINE_BOMB = 1002;
    static constexpr int MINE_DYNAMITE = 1003;
    static constexpr int CLOVER = 1004;
    static constexpr int PUZZLE = 1005;

    int Code = 0;
    /// How many of an item.
    int Value = 1;

    bool IsItem() const { return Code >= MINE_KIRK && Code <= PUZZLE; }
    int Amount() const;
    /// The name of its drawing.
    std::string Icon() const;
    /// For analytics, which hears of coins and points only.
    std::string Kind() const { return Code > 0 ? "coins" : "bingo"; }
    Prize ToPrize() const;
};

namespace ChestPrizes
{

/// A chest that a video has opened is the richer one.
ChestPrize DrawDaily(bool byRewardedAd, bool withLuckyCharms);

Weights<int> KeyChestWeights(bool withPuzzlePieces);
ChestPrize Draw(const Weights<int>& weights, bool withLuckyCharms);

}

}
