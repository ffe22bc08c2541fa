#pragma once

#include "vessra/services/tables/VessraTableItem.h"

namespace Corvana::Vessra::Api
{

class TableRecord;

/// What a row of either level table says about one user level, which is the row's id.
struct LevelProperties
{
    int bingo = 0;        ///< The bingo points at which the level begins.
    int prizeMoney = 0;   ///< Coin boosters put on the cards when a round starts.
    int prizeKeys = 0;    ///< Key boosters likewise.
    int levelupMoney = 0; ///< Coins for reaching the level.
    float luck = 0;       ///< How much the choice of balls favours the player.
    int cards = 0;
    int balls = 0;                  ///< Before any bonus.
    float lastBallsChanceMatch = 0; ///< From 0 to 1: that one of the last balls is on a card.
    float lastBallsChanceBingo = 0; ///< From 0 to 1: that one of the last balls completes a bingo.

    void ReadMembers(const TableRecord& record);
    bool operator==(const LevelProperties&) const = default;
};

struct VessraTableLevelsItem : VessraTableItem, LevelProperties
{
};

/// `VessraTableLevelsItem{{}, row}` copies all of one but its id.
struct VessraTableLevels2Item : VessraTableItem, LevelProperties
{
};

}
