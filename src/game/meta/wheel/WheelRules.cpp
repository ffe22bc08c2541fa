/*
 * Picks the winning sector by weight and converts between sectors and wheel rotations.
 * `SpinTarget` and `SectorUnderPointer` are inverses and must change together: sector 3 after 2
 * turns rests at 720 + 270 = 990 degrees, give or take 12, and 990 / 30 = 33, 33 % 12 = 9, 12 - 9
 * = 3.
 */
#include "game/meta/wheel/WheelRules.h"

#include "game/shell/random/RandomUtility.h"

#include <cmath>
#include <numbers>

namespace App::WheelRules
{

namespace
{

using enum WheelRewardType;

constexpr float FULL_TURN = 360;
constexpr float SECTOR_ANGLE = FULL_TURN / SECTORS;

// clang-format off
constexpr Table REWARDED_TABLE{{
    {BINGO, 3}, {COINS, 125}, {COINS, 75},  {COINS, 50}, {COINS, 100}, {COINS, 75},
    {BINGO, 7}, {COINS, 125}, {COINS, 200}, {COINS, 75}, {COINS, 50},  {COINS, 100}}};

constexpr Table REWARDED_TABLE_WITH_LUCKY_CHARM{{
    {BINGO, 3}, {COINS, 125}, {COINS, 50},  {LUCKY_CHARM, 2}, {COINS, 100}, {COINS, 75},
    {BINGO, 7}, {COINS, 125}, {COINS, 200}, {LUCKY_CHARM, 1}, {COINS, 50},  {COINS, 100}}};
// clang-format on

}

const Table& RewardedTable(bool withLuckyCharms)
{
    return withLuckyCharms ? REWARDED_TABLE_WITH_LUCKY_CHARM : REWARDED_TABLE;
}

int GetRandomPrizeIndex(const Table& table)
{
    Weights<int> weights;
    // The tables above leave the weight at its default of 1, so their sectors are equally likely.
    for (int sector = 0; sector < SECTORS; ++sector)
        weights[sector] = table[sector].weight;
    return RandomUtility::GetWeightedRandom(weights);
}

double SpinTarget(double rotation, int sector, float minTurns, float maxTurns)
{
    Engine::Random& random = Engine::Random::Global();
    const double nudge = -std::sin(rotation * std::numbers::pi / FULL_TURN);
    // The cast drops the fraction: a draw of 2.7 turns gives 2 whole turns, and `landing` alone
    // decides the rest.
    const int turns = int((nudge + FULL_TURN * random.Range(minTurns, maxTurns)) / FULL_TURN);

    // Not on the line between two sectors, where the player could not tell which has won.
    constexpr float REACH = SECTOR_ANGLE / 2 - 3;
    const float landing = SECTOR_ANGLE * float(sector) + random.Range(-REACH, REACH);
    return FULL_TURN * float(turns) + (FULL_TURN - landing);
}

int SectorUnderPointer(double rotation)
{
    const int passed = int(std::lround(rotation / SECTOR_ANGLE) % SECTORS);
    // The outer remainder turns 12 back into 0 when no sector has passed.
    return (SECTORS - passed) % SECTORS;
}

}
