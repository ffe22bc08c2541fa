/*
 * Answers questions about levels by choosing a map's table, reading its rows and looking up one
 * field. Nothing is kept between calls: each lookup builds a new LevelTable from the server
 * context, so it follows a change of map or newly loaded tables at once. When there is no row,
 * callers get a fallback rather than an error.
 */
#include "game/round/level/UserLevelController.h"

#include "engine/core/Console.h"
#include "engine/core/Format.h"
#include "game/shell/backend/Server.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"
#include "vessra/api/context/VessraApiContext.h"
#include "vessra/api/tables/VessraTables.h"

namespace App
{

namespace
{

constexpr int DEFAULT_BALLS_COUNT = 35;
constexpr int FIRST_LAND = 3;

bool IsFourCardMap(int mapIndex)
{
    return mapIndex == 2 || mapIndex == 4;
}

/// The rows from level 1 on, up to the first that is missing.
template <typename Table>
LevelTable Read(const Table& table)
{
    std::vector<LevelRow> rows;
    // The rows are copied, so the result does not depend on the server context afterwards. A gap
    // ends the table, even if later levels exist.
    for (int level = 1; const LevelRow* row = table[level]; ++level)
        rows.push_back(*row);
    return LevelTable(std::move(rows));
}

LevelTable TableOf(int mapIndex)
{
    const auto* context = Server::TryGetVessraContext();
    // Without a context the table is empty, which makes every lookup on it fall back.
    if (!context)
        return LevelTable();
    return IsFourCardMap(mapIndex) ? Read(context->Tables().Levels2()) : Read(context->Tables().Levels());
}

LevelTable CurrentTable()
{
    return TableOf(UserData::Instance().MapInd());
}

/// What `field` is at this level, or `fallback` when no row governs it.
template <typename T>
T ValueAt(int level, T LevelRow::* field, T fallback)
{
    // Levels of 0 or less skip the lookup and therefore log no error.
    const auto row = level > 0 ? UserLevelController::TryGetLevelTableItem(level) : std::nullopt;
    return row ? *row.*field : fallback;
}

}

bool UserLevelController::TablesLoaded()
{
    const auto* context = Server::TryGetVessraContext();
    return context && context->Tables().Loaded();
}

int UserLevelController::GetLevel(int bingoPoints, int mapIndex)
{
    return (mapIndex == CURRENT_MAP ? CurrentTable() : TableOf(mapIndex)).LevelFor(bingoPoints);
}

int UserLevelController::GetLevelPoints(int level)
{
    return CurrentTable().PointsFor(level);
}

std::optional<LevelRow> UserLevelController::TryGetLevelTableItem(int level)
{
    const auto row = CurrentTable().RowFor(level);
    // Only maps that read Levels2 report a missing row. On the others the caller just gets
    // nothing.
    if (!row && IsFourCardMap(UserData::Instance().MapInd()))
        Engine::Console::Error(
            Engine::Format("TryGetLevelTableItem - Failed to get Levels2 item for level {0}", level));
    return row;
}

int UserLevelController::GetTableLevelsCount()
{
    return CurrentTable().Count();
}

std::optional<std::pair<int, int>> UserLevelController::TryGetLastLevelsPoints(int mapIndex)
{
    const LevelTable table = TableOf(mapIndex);
    if (table.Count() < 2)
        return std::nullopt;
    // With 10 rows this is where levels 9 and 10 begin. A table with fewer than two rows has no
    // such pair.
    return std::pair(table.PointsFor(table.Count() - 1), table.PointsFor(table.Count()));
}

int UserLevelController::GetLevelFinishReward(int level)
{
    return ValueAt(level, &LevelRow::levelupMoney, 0);
}

int UserLevelController::GetCardsCount(int level)
{
    return ValueAt(level, &LevelRow::cards, 1);
}

float UserLevelController::GetCurrentLuck()
{
    return ValueAt(UserData::Instance().userLevel, &LevelRow::luck, 0.f);
}

int UserLevelController::GetCurrentBallsCount()
{
    const auto& userData = UserData::Instance();
    const int bonus = userData.MapInd() >= FIRST_LAND ? AppConfig::GetLandsAdditionalBalls() : 0;
    // The bonus is added to the fallback as well: with 5 additional balls and no row, a map from
    // FIRST_LAND on gives 35 + 5 = 40.
    return bonus + ValueAt(userData.userLevel, &LevelRow::balls, DEFAULT_BALLS_COUNT);
}

}
