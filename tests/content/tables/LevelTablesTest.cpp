/*
 * Loads the level tables once from the package and once from a test server, and holds both to the
 * same rules of play. Where the tables come from is decided by global settings, so the fixture
 * notes the versioning and the packaged folder before a test changes them and puts them back
 * afterwards. The versioning has to be set before the tables are loaded.
 */
#include "engine/core/Scope.h"
#include "engine/storage/Folders.h"
#include "framework/util/files/StreamingAssetsReader.h"
#include "support/TestBackend.h"
#include "vessra/api/tables/VessraTables.h"
#include "vessra/core/config/TablesConfig.h"
#include "vessra/core/services/DefaultVessraServicesFactory.h"
#include "vessra/core/services/VessraServices.h"

#include <gtest/gtest.h>

namespace Corvana::Vessra::Api
{
namespace
{

using enum TablesConfig::VersionsResolution;

// A lucky charm sets any luck that it lifts this far to exactly this, so from here on it would do harm.
constexpr float CHARMED_LUCK = 0.65f;
// The ball count must stay below this, so a round never draws all the numbers.
constexpr int LAST_NUMBER = 75;

class LevelTables : public testing::Test
{
protected:
    LevelTables() { VessraServices::Initialize(std::make_shared<DefaultVessraServicesFactory>()); }
    ~LevelTables() override
    {
        // This is the member with the value from before the test; inside Load the parameter of the
        // same name hides it.
        TablesConfig::SetVersioning(versioning);
        TablesConfig::ResetTablesUrls();
        // The packaged-file reader keeps the folder that it first read from, so it starts again with the folder.
        Engine::Scope::Global().Clear();
        Framework::StreamingAssetsReader::Reset();
        Engine::Folders::SetPackaged(packaged);
    }

    static void Load(VessraTables& tables, TablesConfig::VersionsResolution versioning)
    {
        TablesConfig::SetVersioning(versioning);
        Testing::Await(tables.Load(), Engine::Seconds::zero());
    }

    // Both values are captured when the members are initialised, which is before the constructor's
    // body and the test can change anything.
    const TablesConfig::VersionsResolution versioning = TablesConfig::Versioning();
    const std::filesystem::path packaged = Engine::Folders::Packaged();
    Testing::TempStorage storage;
};

template <typename Row>
void ExpectPlayable(const VessraTable<Row>& table, int cards)
{
    // Assertions here leave only this function, so the caller still goes on to check its other
    // table.
    ASSERT_GE(table.Count(), 60);
    // Levels count from 1, and so does the table's index, which is why the last level equals the
    // count.
    for (int level = 1; level <= table.Count(); ++level)
    {
        SCOPED_TRACE(testing::Message() << cards << " cards, level " << level);
        const Row* row = table[level];
        ASSERT_NE(row, nullptr);
        // Level 1 starts at 0 points and each later level needs strictly more than the one before.
        // That earlier row was found not to be null in the previous pass.
        EXPECT_TRUE(level == 1 ? row->bingo == 0 : row->bingo > table[level - 1]->bingo);
        EXPECT_TRUE(level == 1 || row->levelupMoney > 0);
        EXPECT_EQ(row->cards, cards);
        EXPECT_TRUE(row->balls > 0 && row->balls < LAST_NUMBER);
        EXPECT_TRUE(row->luck > 0 && row->luck < CHARMED_LUCK);
        EXPECT_TRUE(row->lastBallsChanceMatch > 0 && row->lastBallsChanceMatch <= 1);
        EXPECT_TRUE(row->lastBallsChanceBingo > 0 && row->lastBallsChanceBingo <= 1);
        // Keys may be absent but money may not, and together they stay below 20.
        EXPECT_TRUE(row->prizeMoney > 0 && row->prizeKeys >= 0 && row->prizeMoney + row->prizeKeys < 20);
    }
}

TEST_F(LevelTables, ArePackagedAndPlayable)
{
    VessraTables tables;
    Load(tables, ForceBuiltIn);

    ExpectPlayable(tables.Levels(), 2);
    ExpectPlayable(tables.Levels2(), 4);
}

TEST_F(LevelTables, AreServedToAGameWithoutThem)
{
    const Testing::TempFolder emptyPackage;
    // With an empty folder in place of the package, the tables cannot come from packaged files.
    // The folder outlives the tables because it is declared first.
    Engine::Folders::SetPackaged(emptyPackage.Path());
    const Testing::TestBackend backend({.servedFolder = SERVED_FOLDER});
    backend.MakeConfig();

    VessraTables tables;
    Load(tables, ForceExternal);

    ExpectPlayable(tables.Levels(), 2);
    ExpectPlayable(tables.Levels2(), 4);
}

}
}
