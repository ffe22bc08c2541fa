/*
 * Checks how levels are laid out on the pages of the map, how the map's view moves under drags and
 * scrolls, and how a new level leads through a gate to the next page. The page arithmetic is
 * tested alone, the rest in a running game. OpenMenuAt takes points, not a level, and brings up
 * the map on the menu before the camera or the badge is looked up.
 */
#include "engine/scene/Geometry.h"
#include "engine/scene/Objects.h"
#include "game/meta/map/MapCameraDragController.h"
#include "game/meta/map/MapPages.h"
#include "game/meta/menu/MainMenuController.h"
#include "game/round/level/UserLevelController.h"
#include "game/shell/RunningGame.h"
#include "game/shell/player/UserData.h"
#include "playtest/hands/Eyes.h"

#include <tuple>

using namespace App;

namespace
{

TEST(MapPages, MoveOnByOneGate)
{
    const MapPages pages{.Chips = 20, .Gates = 2};
    // With 20 chips and two gates a page moves on by ten levels. Level 19 sits on chip 18; level
    // 20 turns the page to offset 10 and sits on chip 20 - 10 - 1 = 9.
    for (auto [level, offset, chip] :
         {std::tuple{1, 0, 0}, {10, 0, 9}, {19, 0, 18}, {20, 10, 9}, {29, 10, 18}, {30, 20, 9}})
    {
        EXPECT_EQ(pages.OffsetFor(level), offset) << level;
        EXPECT_EQ(pages.ChipFor(level, offset), chip) << level;
    }

    // Without gates there is no other page, so level 45 is held at the last chip, 19.
    const MapPages gateless{.Chips = 20, .Gates = 0};
    EXPECT_EQ(gateless.OffsetFor(45), 0);
    EXPECT_EQ(gateless.ChipFor(45, 0), 19);
}

class LevelMap : public RunningGame
{
protected:
    void OpenMenuAt(int points)
    {
        Play("config offerEnabled false");
        Play("set TutorialSlotsCompleted 1\n set Persistent_bingoPoints " + std::to_string(points));
        Play("wait StartButton\n advance 1");
    }

    static MapCameraDragController& Camera() { return *Engine::FindComponents<MapCameraDragController>().at(0); }
    static QPointF BadgePosition() { return Engine::StagePosition(*Playtest::FindVisible("CurrentLevelChip").at(0)); }
};

TEST_F(LevelMap, GlidesAfterADragAndStopsAtItsEnds)
{
    OpenMenuAt(41);
    const double start = Camera().ViewTop();
    Play("drag LevelMap 0 200");
    const double released = Camera().ViewTop();
    // Dragging down moves the view up the map, so its top gets smaller. It may pass 200, as the
    // glide can begin before the value is read.
    EXPECT_LE(released, start - 200);

    Play("advance 4");
    const double rested = Camera().ViewTop();
    EXPECT_LT(rested, released - 50);
    Play("advance 1");
    // Compared exactly: after coming to rest the view may not creep on.
    EXPECT_EQ(Camera().ViewTop(), rested);

    // These drags ask for more than the map has, so the view must stop at 0, and the flings below
    // at 5200.
    Play("drag LevelMap 0 700\n advance 1\n drag LevelMap 0 700\n advance 2");
    EXPECT_DOUBLE_EQ(Camera().ViewTop(), 0);
    for (int fling = 0; fling < 3; ++fling)
        Play("drag LevelMap 0 -600\n advance 1");
    EXPECT_DOUBLE_EQ(Camera().ViewBottom(), 5200);
}

TEST_F(LevelMap, LeavesMoreRoomAboveTheChipOnATallScreen)
{
    Play("size 500x1000");
    OpenMenuAt(41);
    using enum MapCameraDragController::Mode;
    // The second number is how far the middle of the view lies above the target: 2600 - 147.5 =
    // 2452.5 for the current level.
    for (auto [mode, room] : {std::pair{CurrentLevel, 147.5}, {PreviousLevel, 387.5}, {Centre, 0}})
    {
        Camera().ScrollToPosition(2600, true, mode);
        Play("advance 0.6");
        EXPECT_NEAR((Camera().ViewTop() + Camera().ViewBottom()) / 2, 2600 - room, 0.01);
    }
}

TEST_F(LevelMap, WalksThroughTheGateInViewWhenALevelTurnsThePage)
{
    OpenMenuAt(1);
    UserData& user = UserData::Instance();
    MainMenuController& menu = *MainMenuController::Instance();
    user.userLevel = 12;
    menu.SetMap(1, false);
    Play("expect-visible LevelDauber_13");

    user.bingoPoints.SetValue(UserLevelController::GetLevelPoints(20));
    // The points already give level 20 while the stored level is 19, so a level up is pending, and
    // it is the one that turns the page.
    user.userLevel = 19;
    menu.SetMap(1, false);
    menu.Refresh(false, false);

    Play("wait NewLevelPopup\n advance 2\n back\n wait GatesOpening");
    const QPointF before = BadgePosition();
    Play("advance 4\n expect-visible GatesOpened\n wait CurrentLevelChip 1");
    // y grows downwards, so the badge has climbed by more than 400.
    EXPECT_LT(BadgePosition().y(), before.y() - 400);
    // The walk has used up the pending level up, so asking again finds none.
    EXPECT_FALSE(menu.LevelUp());

    // The chip of level 13 has become that of level 23, which gives no dauber.
    Play("expect-visible LevelDauber_21\n expect-hidden LevelDauber_23");
}

}
