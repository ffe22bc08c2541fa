/*
 * Fills the members of a level from the table columns of the same names. Both level tables inherit
 * `LevelProperties` and so share this one list; the row's id is not in it.
 */
#include "vessra/api/tables/VessraTableLevelsItem.h"

#include "vessra/services/tables/VessraTableParser.h"

namespace Corvana::Vessra::Api
{

void LevelProperties::ReadMembers(const TableRecord& record)
{
    record.Read("bingo", bingo);
    record.Read("prizeMoney", prizeMoney);
    record.Read("prizeKeys", prizeKeys);
    record.Read("levelupMoney", levelupMoney);
    record.Read("luck", luck);
    record.Read("cards", cards);
    record.Read("balls", balls);
    record.Read("lastBallsChanceMatch", lastBallsChanceMatch);
    record.Read("lastBallsChanceBingo", lastBallsChanceBingo);
}

}
