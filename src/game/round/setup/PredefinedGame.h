#pragma once

#include <vector>

namespace App
{

/// A round whose cards and balls are fixed in advance. The configuration may replace the built-in ones.
struct PredefinedGame
{
    /// In the order they are drawn. The last two are the extra balls; a 0 is chosen when its turn comes.
    std::vector<int> Balls;
    /// 25 numbers for each card. Each takes the next free row of its column.
    std::vector<std::vector<int>> CardsNumbers;

    static PredefinedGame Tutorial;
    /// The rounds after the tutorial, by the number of rounds started. Empty when they are switched off.
    static std::vector<PredefinedGame> Games;
    /// The built-in ones again, as at the start of the process.
    static void Reset();

    /// At least the two extra balls, all in 0..75, and cards with five different numbers in each column.
    bool IsPlayable() const;

    bool operator==(const PredefinedGame&) const = default;
};

}
