/*
 * Drives the game from a single-shot timer that each frame starts anew. RunFrame measures the time
 * since the last frame, steps the game, updates its date and then either ends the event loop or
 * sets the timer for the next frame. Window events reach the game as changes of background and
 * focus.
 */
#include "app/WindowDriver.h"

#include "app/GameInstance.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/storage/Folders.h"

#include <QCoreApplication>
#include <QIcon>

#include <algorithm>
#include <atomic>
#include <csignal>

namespace App
{
namespace
{

using namespace Engine;

/// A stall passes on the real clock, but takes no more than this from the player.
constexpr Seconds LONGEST_FRAME = 100ms;

std::atomic<bool> signalled = false;

}

WindowDriver::WindowDriver(GameInstance& game) : _game(game)
{
    QQuickWindow* window = &game.GetStage().Window();
    QObject::connect(window, &QWindow::windowStateChanged, &_timer,
                     [this](Qt::WindowState state) { _game.SetInBackground(state == Qt::WindowMinimized); });
    QObject::connect(window, &QWindow::activeChanged, &_timer, [window] {
        // A paused game has already lost the focus, and a minimized window must not give it back.
        if (!Application::IsPaused())
            Application::SetFocused(window->isActive());
    });
    window->setTitle("Bingo");
    window->setIcon(QPixmap(QString::fromStdString(Folders::Packaged() / "art/brand/icon.svg")));
    window->show();

    _timer.setTimerType(Qt::PreciseTimer);
    _timer.setSingleShot(true);
    _timer.callOnTimeout([this] { RunFrame(); });
    _timer.start();
}

void WindowDriver::CatchSignals()
{
    // The handler only sets a flag, which RunFrame reads after its step, so the shutdown itself
    // runs outside the handler.
    for (const int number : {SIGINT, SIGTERM, SIGHUP})
        std::signal(number, [](int) { signalled = true; });
    // Writing to a closed connection then fails with an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

void WindowDriver::ReadDate()
{
    Time::SetUtcNow(std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now()));
}

void WindowDriver::RunFrame()
{
    const auto now = Clock::now();
    const Seconds elapsed = now - std::exchange(_lastFrame, now);
    const Seconds length = std::min(elapsed, LONGEST_FRAME);
    // After a stall of 250 ms, 150 ms pass on the real clock alone and the game is stepped by 100
    // ms.
    Time::SkipReal(elapsed - length);
    _game.Step(length);
    ReadDate();

    // The timer is not started again here, so no frame follows.
    if (signalled || Application::IsQuitRequested())
        return QCoreApplication::exit();

    // Counted from when this frame was due, so that the timer's whole milliseconds do not add up to a drift.
    const int rate = Time::TargetFrameRate();
    const Seconds interval = rate > 0 ? Seconds(1.0 / rate) : FrameLoop::FRAME;
    // At 60 frames a second, frames are due at 16.67, 33.33 and 50 ms, and the timer aims for 17,
    // 34 and 50. When the due time has already passed, counting restarts from now, so missed
    // frames are not made up in a burst.
    _nextFrame = std::max(_nextFrame + std::chrono::round<Clock::duration>(interval), Clock::now());
    _timer.start(std::chrono::ceil<std::chrono::milliseconds>(std::max(_nextFrame - Clock::now(), Clock::duration())));
}

}
