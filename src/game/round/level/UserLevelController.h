#pragma once

#include "game/round/level/LevelTable.h"

#include <optional>
#include <utility>

namespace App
{

/// Turns bingo points into a level, and a level into what its rounds are made of. Everything concerns the selected map
/// unless it takes a map's index. Until the tables are loaded there are no rows, and the player is at level 1.
class UserLevelController
{
public:
    static constexpr int CURRENT_MAP = -1;

    static bool TablesLoaded();

    static int GetLevel(int bingoPoints, int mapIndex = CURRENT_MAP);
    /// The points at which the level begins.
    static int GetLevelPoints(int level);
    static std::optional<LevelRow> TryGetLevelTableItem(int level);
    static int GetTableLevelsCount();
    /// The points at which the last two levels of a map's table begin, in their order.
    static std::optional<std::pair<int, int>> TryGetLastLevelsPoints(int mapIndex);

    /// The coins for reaching the level.
    static int GetLevelFinishReward(int level);
    static int GetCardsCount(int level);
    static float GetCurrentLuck();
    /// Includes the additional balls of the lands.
    static int GetCurrentBallsCount();
};

}
