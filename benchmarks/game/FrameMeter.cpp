/*
 * Turns each pass of the frame loop into one Frame record. Whichever comes first, an input event
 * or the action posted for the frame, starts the clock in Begin; the Save phase then calls End,
 * which draws, stops the clock and stores the record until Take. `_began` holds a value only
 * between the two.
 */
#include "FrameMeter.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Popups.h"
#include "game/round/GameController.h"
#include "playtest/hands/Eyes.h"

#include <QPointer>

#include <utility>

namespace Bench
{

using namespace Engine;

namespace
{

/// What shows where no popup is open.
std::string ScreenShown(bool inRound)
{
    if (inRound)
        return "round";
    for (const char* screen : {"GalleryView", "Housing"})
    {
        if (!Playtest::FindVisible(screen).empty())
            return screen;
    }
    return "menu";
}

}

FrameMeter::FrameMeter(Screen& screen) : _screen(screen)
{
    Stage::Current().Window().installEventFilter(this);
    BeginEachFrame();
    FrameLoop::On(Phase::Save).Add(_scope, [this] { End(); });
}

std::vector<Frame> FrameMeter::Take()
{
    // Leaves an empty list behind, so each frame is handed out once.
    return std::exchange(_frames, {});
}

bool FrameMeter::eventFilter(QObject*, QEvent* event)
{
    if (event->isInputEvent())
        Begin();
    // The event goes on to the window; the filter only takes note of it.
    return false;
}

/// A frame starts with the posted actions, and one that posts itself again stays the first of them.
void FrameMeter::BeginEachFrame()
{
    // The action may still be waiting when the meter is gone. The pointer is null then, and the
    // chain of posts ends.
    MainThread::Post([self = QPointer(this)] {
        if (!self)
            return;
        self->BeginEachFrame();
        self->Begin();
    });
}

void FrameMeter::Begin()
{
    // A touch that came before the posted action keeps its earlier start.
    if (_began)
        return;
    _began = Clock::now();
    _cpuAtBeginning = ThreadCpuTime();
}

void FrameMeter::End()
{
    const Milliseconds beforeDrawing = ThreadCpuTime();
    _screen.Draw();
    const Milliseconds cpu = ThreadCpuTime();
    // Emptying `_began` lets the next Begin start a new frame. value() throws if no Begin came
    // before this End.
    const Milliseconds wall = Clock::now() - std::exchange(_began, std::nullopt).value();

    const auto* round = App::GameController::Instance();
    const bool inRound = round && round->Started();
    const Popup* popup = Popups::Topmost();
    // CallsBalls holds only in a round that has started and not finished, with no popup over it.
    _frames.push_back({
        .Wall = wall,
        .Cpu = cpu - _cpuAtBeginning,
        .Drawing = cpu - beforeDrawing,
        .CallsBalls = inRound && !round->Finished() && !popup,
        .Where = popup ? popup->objectName().toStdString() : ScreenShown(inRound),
    });
}

}
