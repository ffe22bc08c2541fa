#include "game/round/balls/NumberBoard.h"

#include "support/SceneTest.h"

#include <QImage>

namespace
{

class NumberBoards : public Testing::SceneTest
{
};

TEST_F(NumberBoards, ADrawnNumberShowsOnItsDiscAtOnceAndAClearedBoardShowsNoneAgain)
{
    // Five columns of fifteen, 30 units a cell, shown at 15 pixels a cell: number 1 lies at the top left.
    auto* board = Load<App::NumberBoard>(R"(import Game; NumberBoard { width: 150; height: 450;
        columnColors: ["#2060c0", "#2060c0", "#2060c0", "#2060c0", "#2060c0"]; idleColor: "#808080" })");
    const auto first = [] { return Playtest::Screenshot().copy(0, 0, 15, 15); };
    const QImage unmarked = first();

    board->Mark(1);
    EXPECT_NE(first(), unmarked) << "not shown as drawn";
    board->Clear();
    EXPECT_EQ(first(), unmarked);
}

}
