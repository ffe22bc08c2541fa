/*
 * Checks how a bingo card is dealt, daubed and scored, without starting the game. Cells are
 * numbered down the columns, so cell / 5 is the column and cell % 5 the row. Cap daubs one cell
 * and returns the bingos that this cell completes, while the marks in CellState show which cells
 * have scored and which one is missing. The tests daub in a chosen order because the score depends
 * on which cell comes last.
 */
#include "game/round/rules/CardState.h"

#include "game/round/setup/PredefinedGame.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

namespace App
{
namespace
{

using testing::ElementsAre;

// Takes a pointer to the mark, so one loop serves both mLastForBingo and mComplete. The cells come
// out in rising order, which ElementsAre relies on.
std::vector<int> CellsWhere(const CardState& card, bool CellState::* mark)
{
    std::vector<int> cells;
    for (int cell = 0; cell < CardState::CELLS_COUNT; ++cell)
    {
        if (card.Cells()[cell].*mark)
            cells.push_back(cell);
    }
    return cells;
}

TEST(CardState, ScoresEachPatternOnceAtItsLastCell)
{
    struct Case
    {
        const char* name;
        std::vector<int> daubs;
        int bingosAtLast;
        int bingosInAll;
    };
    // In the last case the corners score when 20 is daubed, the fourth of 0, 24, 4 and 20. The
    // centre, 12, then completes a column, a row and both diagonals at once, which makes 4 at the
    // last cell and 5 in all.
    const Case cases[] = {
        {"column", {5, 6, 7, 9, 8}, 1, 1},
        {"row", {1, 6, 11, 16, 21}, 1, 1},
        {"corners", {0, 4, 20, 24}, 1, 1},
        {"falling diagonal", {0, 6, 12, 18, 24}, 1, 1},
        {"rising diagonal", {4, 8, 12, 16, 20}, 1, 1},
        {"five in a run that wraps round a column", {3, 4, 5, 6, 7}, 0, 0},
        {"another cell after the corners", {0, 4, 20, 24, 7}, 0, 1},
        {"a column across a scored row", {0, 5, 10, 15, 20, 6, 7, 8, 9}, 1, 2},
        {"four lines through the centre", {10, 11, 13, 14, 2, 7, 17, 22, 0, 6, 18, 24, 4, 8, 16, 20, 12}, 4, 5},
    };
    for (const auto& [name, daubs, bingosAtLast, bingosInAll] : cases)
    {
        CardState card = CardState::GenerateRandomCells();
        int last = 0;
        int total = 0;
        // The inner assignment keeps the score of the latest cell while the sum collects them all.
        for (const int cell : daubs)
            total += last = card.Cap(cell);
        EXPECT_EQ(last, bingosAtLast) << name;
        EXPECT_EQ(total, bingosInAll) << name;
    }
}

TEST(CardState, MarksTheMissingCellAndThenTheScoredOnes)
{
    CardState card = CardState::GenerateRandomCells();
    for (const int cell : {0, 4, 20, 7})
        card.Cap(cell);
    EXPECT_THAT(CellsWhere(card, &CellState::mLastForBingo), ElementsAre(24));

    card.Cap(24);
    EXPECT_THAT(CellsWhere(card, &CellState::mLastForBingo), ElementsAre());
    // Cell 7 is daubed too but belongs to no finished pattern, so it stays unmarked.
    EXPECT_THAT(CellsWhere(card, &CellState::mComplete), ElementsAre(0, 4, 20, 24));
}

TEST(CardState, ABingoBoosterScoresByItselfAndStillCountsTowardsALine)
{
    CardState card = CardState::GenerateRandomCells();
    card.AddBooster(5, BoosterType::Bingo);
    card.AddBooster(9, BoosterType::Bingo);
    EXPECT_EQ(card.Cap(5), 1);
    EXPECT_THAT(CellsWhere(card, &CellState::mComplete), ElementsAre(5));

    for (const int cell : {6, 7, 8})
        card.Cap(cell);
    // One bingo comes from the booster on 9 and one from the column 5 to 9. Cell 5 still counts
    // for the column although it has already scored.
    EXPECT_EQ(card.Cap(9), 2);
}

TEST(CardState, AWholeCardScoresNoMoreThanItsMost)
{
    // Every pattern once and every booster: the bound that what a round can owe rests on.
    std::mt19937 random(7);
    for (const bool boosters : {false, true})
    {
        for (int order = 0; order < 200; ++order)
        {
            CardState card = CardState::GenerateRandomCells();
            std::vector<int> cells(CardState::CELLS_COUNT);
            std::iota(cells.begin(), cells.end(), 0);
            std::ranges::shuffle(cells, random);
            int total = 0;
            for (const int cell : cells)
            {
                // The booster has to be on the cell before it is daubed, as Cap is what scores it.
                // With 25 boosters the total is therefore at least 25.
                if (boosters)
                    card.AddBooster(cell, BoosterType::Bingo);
                total += card.Cap(cell);
            }
            ASSERT_LE(total, CardState::MOST_BINGOS);
            ASSERT_GE(total, boosters ? CardState::CELLS_COUNT : 1);
        }
    }
}

TEST(CardState, RandomCardsHaveFiveDifferentNumbersOfEachColumn)
{
    std::set<int> seen;
    for (int deal = 0; deal < 500; ++deal)
    {
        const CardState card = CardState::GenerateRandomCells();
        std::set<int> numbers;
        for (int cell = 0; cell < CardState::CELLS_COUNT; ++cell)
        {
            // Rounds up to the column's number: 1 and 15 give 1, 16 gives 2 and 75 gives 5.
            ASSERT_EQ((card.Cells()[cell].mNumber + 14) / 15, cell / 5 + 1);
            numbers.insert(card.Cells()[cell].mNumber);
        }
        // Has to come before the merge, which moves numbers out of this set and leaves behind
        // those already seen.
        ASSERT_EQ(numbers.size(), 25);
        seen.merge(numbers);
    }
    EXPECT_EQ(seen.size(), 75);
}

TEST(CardState, AFixedCardIsReadRowByRowAndSkipsWhatDoesNotFit)
{
    const Testing::LogCapture log;
    // The card is full after its own numbers, so 2 finds no room, and 76 and 0 lie outside 1 to
    // 75. That makes the three errors expected below.
    std::vector<int> numbers = PredefinedGame::Tutorial.CardsNumbers[0];
    numbers.insert(numbers.end(), {2, 76, 0});

    const CardState card = CardState::FromNumbers(numbers);
    for (const auto [cell, number] : {std::pair{0, 7}, {1, 12}, {4, 10}, {5, 30}, {12, 40}, {24, 75}})
        EXPECT_EQ(card.Cells()[cell].mNumber, number);
    EXPECT_EQ(log.Errors(), std::vector<std::string>(3, "Invalid predefined cells numbers"));
}

}
}
