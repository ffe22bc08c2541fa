#pragma once

#include <algorithm>

namespace App
{

/// A map has fewer chips than there are levels, so they show a page of levels, which moves on by one gate's worth at a
/// time. Chip `i` of the page at `offset` stands for level `offset + i + 1`.
struct MapPages
{
    int Chips = 0;
    int Gates = 0;

    int OffsetFor(int userLevel) const
    {
        const int gateLevelsCount = Gates > 0 ? Chips / Gates : 0;
        return gateLevelsCount > 0 ? std::max(0, gateLevelsCount * (userLevel / gateLevelsCount - 1)) : 0;
    }

    /// The chip of a level on the page at `offset`, or the nearest to it.
    int ChipFor(int level, int offset) const { return std::max(0, std::min(level - offset, Chips) - 1); }
};

}
