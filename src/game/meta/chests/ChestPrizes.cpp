/*
 * Holds the weighted prize tables and draws from them, then turns a drawn code into an amount, an
 * icon or a Prize. One int carries the kind of prize: the item codes are tested first, and after
 * them the sign separates coins from bingo points.
 */
#include "game/meta/chests/ChestPrizes.h"

#include <cstdlib>

namespace App
{

namespace
{

constexpr int CLOVER = ChestPrize::CLOVER;
constexpr int PUZZLE = ChestPrize::PUZZLE;

// clang-format off
const Weights<int> RANDOM_PRIZES_WEIGHTS{
    {CLOVER, 8},
    {-1, 10}, {-2, 5}, {-3, 3}, {-4, 2}, {-5, 1},
    {15, 20}, {20, 16}, {25, 12}, {30, 8}, {35, 4}};

// The weights add up to 87: 6 for the clover, 21 for the points and 60 for the coins.
const Weights<int> RANDOM_PRIZES_REWARDEDAD_WEIGHTS{
    {CLOVER, 6},
    {-1, 10}, {-2, 5}, {-3, 3}, {-4, 2}, {-5, 1},
    {90, 20}, {105, 16}, {115, 12}, {125, 8}, {135, 4}};

const Weights<int> KEY_CHEST_WEIGHTS{
    {CLOVER, 3}, {PUZZLE, 10},
    {-1, 8}, {-2, 5}, {-3, 2},
    {2, 20}, {3, 16}, {4, 12}, {5, 8}};
// clang-format on

}

int ChestPrize::Amount() const
{
    // Code -4 gives 4 points; an item's code is no quantity, so its Value counts instead.
    return IsItem() ? Value : std::abs(Code);
}

std::string ChestPrize::Icon() const
{
    switch (Code)
    {
    case MINE_KIRK: return "items/pickaxe";
    case MINE_BOMB: return "items/bomb";
    case MINE_DYNAMITE: return "items/dynamite";
    case CLOVER: return "items/clover";
    case PUZZLE: return "items/puzzle";
    default: return Code > 0 ? "items/coin" : "items/bingo";
    }
}

Prize ChestPrize::ToPrize() const
{
    // Must come before the sign test, or a clover would pay 1004 coins. A mine item yields a Prize
    // with both counts at 0.
    if (IsItem())
        return {.LuckyCharms = Code == CLOVER ? Value : 0, .PuzzlePieces = Code == PUZZLE ? Value : 0};
    return Code > 0 ? Prize{.Coins = Code} : Prize{.BingoPoints = -Code};
}

ChestPrize ChestPrizes::DrawDaily(bool byRewardedAd, bool withLuckyCharms)
{
    ChestPrize prize = Draw(byRewardedAd ? RANDOM_PRIZES_REWARDEDAD_WEIGHTS : RANDOM_PRIZES_WEIGHTS, withLuckyCharms);
    // A clover drawn without an ad keeps the default Value of 1.
    if (byRewardedAd && prize.Code == CLOVER)
        prize.Value = 2;
    return prize;
}

Weights<int> ChestPrizes::KeyChestWeights(bool withPuzzlePieces)
{
    // Erasing from a copy leaves the shared table whole for later calls.
    Weights<int> weights = KEY_CHEST_WEIGHTS;
    if (!withPuzzlePieces)
        weights.erase(PUZZLE);
    return weights;
}

ChestPrize ChestPrizes::Draw(const Weights<int>& weights, bool withLuckyCharms)
{
    // Redraws until the code is allowed. Without lucky charms the table must hold some code other
    // than the clover, or this never ends.
    while (true)
    {
        const int code = RandomUtility::GetWeightedRandom(weights);
        if (withLuckyCharms || code != CLOVER)
            return {code};
    }
}

}
