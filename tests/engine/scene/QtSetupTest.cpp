#include "playtest/hands/Headless.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace
{

/// Turns of the event loop until the window has shown a frame, or none came in so many.
int TurnsUntilDrawn(const int& frames, int most)
{
    int turns = 0;
    for (const int before = frames; frames == before && turns < most; ++turns)
        QCoreApplication::processEvents();
    return turns;
}

// A step of the game ends by asking for a picture. That is drawn in the next turn of the event loop, without a wait, so
// that the main thread wakes once a frame and not a second time for the picture.
TEST(QtSetup, DrawsAFrameThatWasAskedForInTheNextTurnOfTheEventLoop)
{
    const Playtest::Headless qt;
    QQuickWindow window;
    window.resize(60, 60);
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    window.show();
    ASSERT_LT(TurnsUntilDrawn(frames, 1000), 1000) << "the window never showed";

    QQuickItem moving(window.contentItem());
    moving.setFlag(QQuickItem::ItemHasContents);
    for (int frame = 0; frame < 3; ++frame)
    {
        moving.setX(frame);
        moving.update();
        window.update();
        EXPECT_EQ(TurnsUntilDrawn(frames, 20), 1) << "frame " << frame;
    }
}

}
