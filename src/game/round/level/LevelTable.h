#pragma once

#include "vessra/api/tables/VessraTableLevelsItem.h"

#include <optional>
#include <vector>

namespace App
{

using LevelRow = Corvana::Vessra::Api::LevelProperties;

/// The levels of one map, from level 1 on. They never end: past the last row each level costs as much as the last one
/// did, and the last three rows take turns.
class LevelTable
{
public:
    explicit LevelTable(std::vector<LevelRow> rows = {}) : mRows(std::move(rows)) {}

    int Count() const { return static_cast<int>(mRows.size()); }
    std::optional<LevelRow> RowFor(int level) const;
    int LevelFor(int bingoPoints) const;
    /// The points at which a level begins; 0 if the table cannot tell.
    int PointsFor(int level) const;

private:
    /// What the last level cost. It needs two rows.
    long long LastStep() const;

    std::vector<LevelRow> mRows;
};

}
