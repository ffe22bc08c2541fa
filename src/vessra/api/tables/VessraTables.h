#pragma once

#include "vessra/api/tables/VessraTableLevelsItem.h"
#include "vessra/services/tables/VessraApiTables.h"

namespace Corvana::Vessra::Api
{

/// The game's tables. In both, the rows are the user levels, numbered from 1 without a gap.
class VessraTables : public VessraApiTables
{
public:
    VessraTables();

    /// For maps 1 and 3.
    VessraTable<VessraTableLevelsItem>& Levels() const { return _levels; }
    /// For maps 2 and 4.
    VessraTable<VessraTableLevels2Item>& Levels2() const { return _levels2; }

private:
    VessraTable<VessraTableLevelsItem>& _levels;
    VessraTable<VessraTableLevels2Item>& _levels2;
};

}
