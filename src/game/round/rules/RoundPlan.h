#pragma once

#include "game/round/level/LevelTable.h"
#include "game/round/setup/PredefinedGame.h"

#include <optional>

namespace App
{

inline constexpr int MAX_CARDS = 4;

/// Everything that the level, the configuration and the player's state decide about a round before it is dealt.
struct RoundPlan
{
    /// Whether the order of the balls will be computed in advance.
    bool PrecomputesBalls() const { return usesBallList && !HasFixedBalls(); }
    bool HasFixedBalls() const { return predefinedGame && !predefinedGame->Balls.empty(); }

    /// Adds the lucky charm's bonus, up to a limit.
    void AddLuckyCharm(float value);
    /// Lowers the luck by 0, 1 or 2 steps, so that successive rounds of one level differ.
    void DeviateLuck(int steps);

    int cardsCount = 1;
    /// Replaces the random cards and balls.
    std::optional<PredefinedGame> predefinedGame;
    /// Without the level's row, no booster lies on the cards and no extra ball is lucky.
    std::optional<LevelRow> row;
    int balls = 0;
    /// The balls that boosters will add.
    int boosterBalls = 0;
    /// With a ball list, the share of the cards' numbers that is drawn. Without one, the chance that a ball is taken
    /// from the cards or, if negative, kept off them.
    float luck = 0;
    bool usesBallList = false;
    int puzzles = 0;
    int ticketsPerCard = 0;
    bool hasKeys = true;
};

}
