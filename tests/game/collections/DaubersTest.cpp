/*
 * Tests which daubers a player wins, what a locked one says about itself and which one the cards
 * use. The first two tests call the rules directly, and the rest run the whole game and set the
 * player's progress. An index counts twenty daubers to a map, so 47 is number 7 of map 3, the
 * sprite "daubers/3-7".
 */
#include "engine/scene/Objects.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Art.h"
#include "game/meta/daubers/DauberLockedPopup.h"
#include "game/meta/daubers/DaubsController.h"
#include "game/round/level/UserLevelController.h"
#include "game/shell/RunningGame.h"
#include "game/shell/config/AppConfig.h"
#include "game/shell/player/UserData.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace App;
using testing::ElementsAre;

namespace
{

std::vector<int> WonDaubers()
{
    std::vector<int> indices;
    for (const auto& [index, sprite] : DaubsController::GetDaubsForCollection().Won)
        indices.push_back(index);
    return indices;
}

// Leaves `map` selected. `points` must be the counter that belongs to that map, since nothing here
// ties the two together.
void ReachLevel(int map, PlayerValue<int>& points, int level)
{
    UserData::Instance().SetMapInd(map);
    points.SetValue(UserLevelController::GetLevelPoints(level));
}

TEST(DauberRewards, ComeEveryFourthLevelAndBeginAgainAfterTheTwentieth)
{
    // Level 9 gives (9 - 1) / 4 = 2, and level 77 gives 19, the last. Level 81 gives 20, which
    // begins again at 0. Level -3 also lies a multiple of four from 1, so it shows that levels
    // below 1 are refused.
    const std::tuple<int, int, const char*> cases[] = {
        {2, 9, "daubers/2-2"}, {2, 10, ""}, {4, 77, "daubers/4-19"}, {1, 81, "daubers/1-0"}, {0, 5, ""}, {5, 5, ""},
        {2, -3, ""},
    };
    for (auto [map, level, sprite] : cases)
        EXPECT_EQ(DaubsController::GetDaubForReward(map, level).toStdString(), sprite) << map << ' ' << level;
}

// A dauber not won yet names the map that wins it as the map chooser and the gallery do.
TEST(DauberConditions, NameTheMapByItsOwnName)
{
    // Index 25 is number 5 of map 2, won at level 5 * 4 + 1 = 21. The indices 80 and -1 lie just
    // outside the four maps: they get no map name and no cards, though a level is still worked
    // out.
    const std::tuple<int, int, const char*, int> cases[] = {
        {0, 1, "MAP_NAME_1", 2}, {25, 21, "MAP_NAME_2", 4}, {45, 21, "MAP_NAME_3", 2}, {79, 77, "MAP_NAME_4", 4},
        {80, 1, "", 0},          {-1, -3, "", 0},
    };
    for (auto [index, level, term, cards] : cases)
    {
        DauberLockedPopup popup;
        popup.Init(index, "");
        EXPECT_EQ(popup.property("level").toInt(), level) << index;
        EXPECT_EQ(popup.property("worldTerm").toString().toStdString(), term) << index;
        EXPECT_EQ(popup.property("cardsCount").toInt(), cards) << index;
    }
}

using Daubers = RunningGame;

TEST_F(Daubers, TheCardsUseTheSelectedOneOrElseTheLatest)
{
    Boot();
    // By level 12 map 1 has given daubers at levels 1, 5 and 9, so the latest is number 2. Both -1
    // and the index 80, past the last dauber, fall back to it.
    for (auto [selected, sprite] : {std::pair{-1, "daubers/1-2"}, {47, "daubers/3-7"}, {80, "daubers/1-2"}})
    {
        DaubsController::SetSelectedDauber(selected);
        EXPECT_EQ(DaubsController::GetDaubForLevel(1, 12).toStdString(), sprite) << selected;
    }
}

TEST_F(Daubers, TheSelectedOneIsDrawnOnDaubedCells)
{
    Play("set TutorialOptionsCompleted 1\n set selectedDauber 47\n daub-all");
    const auto art = Engine::ComponentsIn<Engine::Art>(Engine::Stage::Current().Root());
    EXPECT_TRUE(
        std::ranges::any_of(art, [](auto* mark) { return mark->isVisible() && mark->Name() == "daubers/3-7"; }));
}

TEST_F(Daubers, WithoutTheCollectionThereIsNoButtonAndNoSelection)
{
    // The selection is stored all the same, so the fallback below shows that the switch overrides
    // it.
    Play("config daubsCollection false\n set selectedDauber 47\n wait StartButton\n expect-hidden DaubersButton");
    EXPECT_EQ(DaubsController::GetDaubForLevel(1, 12).toStdString(), "daubers/1-2");
}

TEST_F(Daubers, EachMapWinsItsOwnAndKeepsThem)
{
    Play("wait StartButton");
    UserData& user = UserData::Instance();
    ReachLevel(2, user.bingoPointsAlt, 14);
    ReachLevel(3, user.bingoPointsThree, 5);
    // Level 14 on map 2 has passed levels 1, 5, 9 and 13, hence 20 to 23. Points on map 3 win
    // nothing yet, and 0 is the first of map 1.
    EXPECT_THAT(WonDaubers(), ElementsAre(0, 20, 21, 22, 23));

    user.landsTicketsCount.SetValue(AppConfig::GetLandsTicketsTotal());
    // With the tickets complete, map 3 counts its levels 1 and 5, and map 4 adds its first.
    EXPECT_THAT(WonDaubers(), ElementsAre(0, 20, 21, 22, 23, 40, 41, 60));

    ReachLevel(1, user.bingoPoints, 85);
    // Level 85 lies past the twentieth dauber of map 1, so that map gives 20 and no more: 20 + 4 +
    // 2 + 1 = 27.
    EXPECT_EQ(WonDaubers().size(), 27u);
}

}
