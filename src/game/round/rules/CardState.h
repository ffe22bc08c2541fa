#pragma once

#include "game/round/rules/BoosterType.h"

#include <array>
#include <span>
#include <vector>

namespace App
{

inline constexpr int BALLS_COUNT = 75;
inline constexpr int NUMBERS_PER_COLUMN = 15;

struct CellState
{
    bool operator==(const CellState&) const = default;

    int mNumber = 0;
    bool mCapped = false;       ///< Daubed
    bool mComplete = false;     ///< Part of a scored bingo
    bool mLastForBingo = false; ///< All that some pattern lacks
    /// Boosters go to empty cells only, so there is never a second one. It stays after the daub has collected it.
    BoosterType booster = BoosterType::None;
};

/// The numbers and marks of one card, and the scoring of its patterns. A cell's index is column × 5 + row.
class CardState
{
public:
    static constexpr int SIDE = 5;
    static constexpr int CELLS_COUNT = SIDE * SIDE;
    static constexpr int CENTRE = CELLS_COUNT / 2;
    /// Each row, column and diagonal and the corners score once, and a bingo booster on any cell once more.
    static constexpr int MOST_BINGOS = 2 * SIDE + 3 + CELLS_COUNT;

    /// Each number goes to the next free row of its column.
    static CardState FromNumbers(std::span<const int> numbers);
    static CardState GenerateRandomCells();

    const std::array<CellState, CELLS_COUNT>& Cells() const { return mCells; }
    /// The cells that are neither daubed nor hold a booster.
    std::vector<int> GetEmptyCells() const;

    void AddBooster(int cell, BoosterType booster) { mCells.at(cell).booster = booster; }
    /// Daubs a cell that is not daubed yet, and gives the number of bingos that this scores.
    int Cap(int cell);

private:
    bool CheckBingo(std::span<const int> pattern, int currentCell);

    std::array<CellState, CELLS_COUNT> mCells;
};

}
