#pragma once

#include <QTimer>

#include <chrono>

namespace App
{

class GameInstance;

/// Shows the game's window and steps the game at its target frame rate (sixty times a second when it has none),
/// whatever the display's rate. It is the one place that reads the system's clocks. Qt's event loop ends when the
/// game, the window or a signal asks for it.
class WindowDriver
{
public:
    explicit WindowDriver(GameInstance& game);

    /// From now on SIGINT, SIGTERM and SIGHUP end the game in order.
    static void CatchSignals();
    /// Sets the game's date to the system's.
    static void ReadDate();

private:
    using Clock = std::chrono::steady_clock;

    void RunFrame();

    GameInstance& _game;
    QTimer _timer;
    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _nextFrame = _lastFrame;
};

}
