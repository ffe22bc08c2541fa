/*
 * Checks the two-way mapping between points and levels, and which row serves a level, on small
 * tables that include levels beyond the last row and tables too short to extend.
 */
#include "game/round/level/LevelTable.h"

#include <gtest/gtest.h>

#include <limits>

using namespace App;

namespace
{

/// Each row's `cards` is its level.
LevelTable TableStartingAt(std::initializer_list<int> starts)
{
    std::vector<LevelRow> rows;
    for (const int bingo : starts)
        rows.push_back({.bingo = bingo, .cards = static_cast<int>(rows.size()) + 1});
    return LevelTable(rows);
}

}

TEST(LevelTable, KeepsRisingPastTheLastRow)
{
    // The last step, 100 - 60 = 40, is repeated past the end: level 6 starts at 140, level 7 at
    // 180 and level 8 at 220.
    const auto table = TableStartingAt({0, 10, 30, 60, 100});
    for (auto [points, level] :
         {std::pair{-5, 1}, {0, 1}, {9, 1}, {10, 2}, {60, 4}, {100, 5}, {139, 5}, {140, 6}, {220, 8}})
        EXPECT_EQ(table.LevelFor(points), level) << points << " points";
    for (auto [level, points] : {std::pair{0, 0}, {1, 0}, {5, 100}, {6, 140}, {8, 220}})
        EXPECT_EQ(table.PointsFor(level), points) << "level " << level;
    // About 40 times a billion does not fit an int, so the result stops at the maximum instead of
    // wrapping.
    EXPECT_EQ(table.PointsFor(1'000'000'000), std::numeric_limits<int>::max());
}

TEST(LevelTable, RepeatsItsLastThreeRows)
{
    const auto table = TableStartingAt({0, 10, 30, 60, 100});
    // Past row 5 the rows 3, 4, 5 come round again, so level 9 is back at row 3.
    for (auto [level, row] : {std::pair{1, 1}, {5, 5}, {6, 3}, {7, 4}, {8, 5}, {9, 3}})
        EXPECT_EQ(table.RowFor(level).value().cards, row) << "level " << level;
    EXPECT_FALSE(table.RowFor(0));
    EXPECT_FALSE(TableStartingAt({0, 10, 30}).RowFor(4));
}

TEST(LevelTable, CopesWithTooFewRowsAndWithAFreeLastLevel)
{
    EXPECT_EQ(LevelTable().LevelFor(500), 1);
    EXPECT_EQ(LevelTable().PointsFor(2), 0);
    EXPECT_EQ(TableStartingAt({0}).LevelFor(500), 1);
    // The last step is 0 points, which cannot be repeated to reach 500, so the level stays at 3.
    EXPECT_EQ(TableStartingAt({0, 10, 10}).LevelFor(500), 3);
}
