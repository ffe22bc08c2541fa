/*
 * Holds the built-in fixed rounds and judges whether a fixed round can be played. The constants
 * stay untouched, while Tutorial and Games are copies that may be replaced and that Reset
 * restores.
 */
#include "game/round/setup/PredefinedGame.h"

#include "game/round/rules/BallPicker.h"
#include "game/round/rules/CardState.h"

#include <algorithm>

namespace App
{

namespace
{

bool IsCard(std::vector<int> numbers)
{
    // Works on its own copy, because the order of the caller's numbers decides their rows.
    std::ranges::sort(numbers);
    // The size is tested first, so front() is not called on an empty list.
    if (numbers.size() != CardState::CELLS_COUNT || numbers.front() < 1 ||
        std::ranges::adjacent_find(numbers) != numbers.end())
        return false;
    for (int index = 0; index < CardState::CELLS_COUNT; ++index)
    {
        // Once sorted, every five numbers must fill one column: index 7 belongs to column 7 / 5 =
        // 1 and so needs 16 to 30. This also keeps the last number within 75.
        if ((numbers[index] - 1) / NUMBERS_PER_COLUMN != index / CardState::SIDE)
            return false;
    }
    return true;
}

const PredefinedGame BUILT_IN_TUTORIAL = {
    {30, 45, 60, 2, 72, 7, 36, 17, 40, 31, 43, 44, 10, 18, 54, 5, 61, 64, 1, 75, 0, 0},
    {{7, 30, 45, 60, 72, 12, 16, 36, 53, 64, 3, 27, 40, 54, 74, 1, 18, 31, 46, 62, 10, 21, 44, 58, 75}},
};

const std::vector<PredefinedGame> BUILT_IN_GAMES = {
    {
        {16, 57, 45, 10, 18, 74, 42, 50, 58, 15, 31, 28, 61, 52, 37, 21, 72, 5, 14, 6, 55, 33},
        {{5, 29, 37, 58, 63, 14, 16, 35, 51, 72, 6, 26, 42, 49, 69, 10, 28, 33, 57, 61, 15, 19, 44, 59, 74}},
    },
    {
        {46, 1, 18, 42, 61, 37, 17, 7, 51, 31, 64, 29, 4, 49, 45, 2, 26, 24, 58, 43, 9, 22},
        {{2, 18, 41, 52, 64, 4, 22, 31, 46, 67, 9, 23, 44, 56, 72, 1, 17, 37, 58, 61, 7, 24, 35, 49, 73}},
    },
    {
        {24, 67, 49, 31, 15, 8, 26, 40, 51, 74, 2, 55, 32, 27, 65, 54, 72, 9, 41, 16, 35, 63},
        {{15, 27, 42, 59, 67, 2, 16, 31, 55, 63, 10, 30, 36, 51, 61, 4, 24, 35, 54, 75, 8, 17, 40, 47, 72}},
    },
};

}

// The constants have to be defined above these copies, since objects in one source file are
// initialised in order of definition.
PredefinedGame PredefinedGame::Tutorial = BUILT_IN_TUTORIAL;
std::vector<PredefinedGame> PredefinedGame::Games = BUILT_IN_GAMES;

void PredefinedGame::Reset()
{
    Tutorial = BUILT_IN_TUTORIAL;
    Games = BUILT_IN_GAMES;
}

bool PredefinedGame::IsPlayable() const
{
    const auto isBall = [](int number) { return number >= 0 && number <= BALLS_COUNT; };
    return Balls.size() >= BallPicker::EXTRA_BALLS && std::ranges::all_of(Balls, isBall) && !CardsNumbers.empty() &&
           std::ranges::all_of(CardsNumbers, IsCard);
}

}
