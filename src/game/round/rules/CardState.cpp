/*
 * Deals five-by-five cards and scores the bingos made on them. Fixed and random cards are both
 * filled by FromNumbers, which sorts a flat list of numbers into columns. Each daub goes through
 * Cap, which tries the patterns for that cell and leaves it to CheckBingo to judge them and mark
 * the cells. Later daubs read those marks to tell new bingos from scored ones, so the order of the
 * steps inside a daub matters.
 */
#include "game/round/rules/CardState.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "game/shell/random/Shuffler.h"

#include <algorithm>

namespace App
{
namespace
{

struct Pattern
{
    const char* announcement;
    std::vector<int> cells;
};

/// The corners and diagonals are tried whether or not they hold the cell, which keeps their "last" marks up to date.
std::array<Pattern, 5> PatternsFor(int cell)
{
    // Cell 13 has row 3 and top 10, so its vertical is 10 to 14 and its horizontal is 3, 8, 13,
    // 18, 23.
    const int row = cell % CardState::SIDE;
    const int top = cell - row;
    return {{
        {"BINGO - vertical", {top, top + 1, top + 2, top + 3, top + 4}},
        {"BINGO - horizontal", {row, row + 5, row + 10, row + 15, row + 20}},
        {"BINGO - corners", {0, 4, 20, 24}},
        {"BINGO - diagonal 1", {0, 6, 12, 18, 24}},
        {"BINGO - diagonal 2", {4, 8, 12, 16, 20}},
    }};
}

std::vector<int> RandomColumn(int column)
{
    constexpr int REDRAWS = 2;
    const int first = column * NUMBERS_PER_COLUMN + 1;
    const auto draw = [first] { return first + Engine::Random::Global().Range(0, NUMBERS_PER_COLUMN); };

    std::vector<int> numbers;
    while (numbers.size() < CardState::SIDE)
    {
        int number = draw();
        // After two redraws it steps upwards through the column instead and wraps at the end, so a
        // free number is certain to be found. In column 1, where first is 16, 30 is followed by 16
        // + (30 - 16 + 1) % 15 = 16.
        for (int collisions = 0; std::ranges::count(numbers, number) > 0; ++collisions)
            number = collisions < REDRAWS ? draw() : first + (number - first + 1) % NUMBERS_PER_COLUMN;
        numbers.push_back(number);
    }
    Shuffler::Shuffle(numbers);
    return numbers;
}

}

CardState CardState::FromNumbers(std::span<const int> numbers)
{
    CardState card;
    std::array<int, SIDE> filledRows{};
    for (const int number : numbers)
    {
        // 16 gives (16 - 1) / 15 = 1, the second column. 76 would give column 5, so the range
        // tests must stand before the read of filledRows.
        const int column = (number - 1) / NUMBERS_PER_COLUMN;
        if (number < 1 || number > BALLS_COUNT || filledRows[column] == SIDE)
            Engine::Console::Error("Invalid predefined cells numbers");
        else
            card.mCells[column * SIDE + filledRows[column]++].mNumber = number;
    }
    return card;
}

CardState CardState::GenerateRandomCells()
{
    std::vector<int> numbers;
    for (int column = 0; column < SIDE; ++column)
        std::ranges::copy(RandomColumn(column), std::back_inserter(numbers));
    return FromNumbers(numbers);
}

std::vector<int> CardState::GetEmptyCells() const
{
    std::vector<int> empty;
    for (int cell = 0; cell < CELLS_COUNT; ++cell)
    {
        if (!mCells[cell].mCapped && mCells[cell].booster == BoosterType::None)
            empty.push_back(cell);
    }
    return empty;
}

int CardState::Cap(int cell)
{
    CellState& state = mCells.at(cell);
    state.mCapped = true;
    state.mLastForBingo = false;

    // The booster scores by itself, so its cell ends up complete even when no pattern is finished.
    int bingos = state.booster == BoosterType::Bingo ? 1 : 0;
    for (const Pattern& pattern : PatternsFor(cell))
    {
        if (CheckBingo(pattern.cells, cell))
        {
            Engine::Console::Info(pattern.announcement);
            ++bingos;
        }
    }
    state.mComplete = bingos > 0;
    return bingos;
}

// The current cell stays incomplete until all patterns have been tried, so that it can score in each of them.
bool CardState::CheckBingo(std::span<const int> pattern, int currentCell)
{
    const auto isOpen = [this](int cell) { return !mCells[cell].mCapped; };
    const auto open = std::ranges::count_if(pattern, isOpen);
    if (open == 1)
        mCells[*std::ranges::find_if(pattern, isOpen)].mLastForBingo = true;
    // A pattern that scored earlier has only complete cells and is refused here, for instance when
    // a daub elsewhere tries the corners again.
    if (open > 0 || std::ranges::all_of(pattern, [this](int cell) { return mCells[cell].mComplete; }))
        return false;

    for (const int cell : pattern)
    {
        if (cell != currentCell)
            mCells[cell].mComplete = true;
    }
    return true;
}

}
