/*
 * Turns taps, drags and the back key into Qt events for the stage's window, and steps the frame
 * loop between the parts of a gesture so that the game sees them in separate frames. The functions
 * that take a path find the point first, and throw if there is none.
 */
#include "playtest/hands/Finger.h"

#include "engine/core/FrameLoop.h"
#include "engine/scene/Stage.h"
#include "playtest/hands/Eyes.h"
#include "playtest/hands/Failure.h"

#include <QTest>

namespace Playtest
{
namespace
{

using Engine::FrameLoop;
using Engine::Stage;

constexpr int DRAG_FRAMES = 12;

QTest::QTouchEventSequence Touch()
{
    static QPointingDevice* screen = QTest::createTouchDevice();
    // The sequence sends its event when it is destroyed, at the end of the caller's statement and
    // so before the next step.
    return QTest::touchEvent(&Stage::Current().Window(), screen);
}

}

void Tap(std::string_view path)
{
    const Reach reach = ReachOf(path);
    if (!reach.Point)
        throw Failure("{} {}", path, reach.Obstacle);
    TapAt(*reach.Point);
}

void TapAt(QPointF point)
{
    Touch().press(0, point.toPoint());
    FrameLoop::Step();
    Touch().release(0, point.toPoint());
    FrameLoop::Step();
}

void Drag(std::string_view path, QPointF distance)
{
    const auto items = FindVisible(path);
    if (items.empty())
        throw Failure("{} is hidden or does not exist", path);
    const QPointF from = items.front()->mapToScene(items.front()->boundingRect().center());
    // The root's scale turns design units into pixels: at 0.5, 100 units are 50 pixels.
    DragBetween(from, from + distance * Stage::Current().Root().scale());
}

void DragBetween(QPointF from, QPointF to)
{
    Touch().press(0, from.toPoint());
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame)
    {
        FrameLoop::Step();
        // The last of the twelve moves lands exactly on the target.
        Touch().move(0, (from + (to - from) * frame / DRAG_FRAMES).toPoint());
    }
    FrameLoop::Step();
    Touch().release(0, to.toPoint());
    FrameLoop::Step();
}

void PressBack()
{
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease})
    {
        QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&Stage::Current().Window(), &key);
        FrameLoop::Step();
    }
}

}
