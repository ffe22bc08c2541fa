/*
 * Registers the two level tables by name and keeps the references that `RegisterTable` returns.
 */
#include "vessra/api/tables/VessraTables.h"

namespace Corvana::Vessra::Api
{

VessraTables::VessraTables()
    : _levels(RegisterTable(std::make_shared<VessraTable<VessraTableLevelsItem>>(), "Levels")),
      _levels2(RegisterTable(std::make_shared<VessraTable<VessraTableLevels2Item>>(), "Levels2"))
{
}

}
