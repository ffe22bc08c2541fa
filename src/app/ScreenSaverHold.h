#pragma once

#include "engine/core/Scope.h"

#include <QObject>

#include <optional>

namespace App
{

/// Holds off the desktop's screen saver while the game has the focus and `Engine::Screen` asks for that. On a desktop
/// without the freedesktop.org service it does nothing. The hold ends with the process at the latest.
class ScreenSaverHold
{
public:
    ScreenSaverHold();

private:
    void Update();
    void Inhibit();

    /// The service's name for the hold that is in force.
    std::optional<unsigned> _cookie;
    bool _awaitingAnswer = false;
    QObject _receiver;
    Engine::Scope _scope;
};

}
