/*
 * Answers lookups between points and levels from the rows, and extrapolates past the last one.
 */
#include "game/round/level/LevelTable.h"

#include <algorithm>
#include <limits>

namespace App
{

namespace
{

constexpr int REPEATED_ROWS = 3;

int Clamped(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

}

std::optional<LevelRow> LevelTable::RowFor(int level) const
{
    const int count = Count();
    // With 10 rows, levels 11, 12 and 13 use rows 8, 9 and 10, and level 14 uses row 8 again.
    if (count > REPEATED_ROWS && level > count)
        level = count - REPEATED_ROWS + 1 + (level - count - 1) % REPEATED_ROWS;
    if (level < 1 || level > count)
        return std::nullopt;
    return mRows[level - 1];
}

int LevelTable::LevelFor(int bingoPoints) const
{
    // If the last rows begin at 900 and 1000, 1250 points give 10 + 250 / 100 = level 12. Without
    // a positive step the level stays at the last row, which also avoids dividing by zero.
    if (Count() >= 2 && bingoPoints > mRows.back().bingo)
        return LastStep() > 0 ? Clamped(Count() + (0LL + bingoPoints - mRows.back().bingo) / LastStep()) : Count();

    int level = 1;
    while (level < Count() && bingoPoints >= mRows[level].bingo)
        ++level;
    return level;
}

int LevelTable::PointsFor(int level) const
{
    if (Count() >= 2 && level > Count())
        return Clamped(mRows.back().bingo + (level - Count()) * LastStep());
    return RowFor(level).value_or(LevelRow()).bingo;
}

long long LevelTable::LastStep() const
{
    return 0LL + mRows.back().bingo - mRows[mRows.size() - 2].bingo;
}

}
