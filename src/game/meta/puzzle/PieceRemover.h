#pragma once

#include "engine/core/Scope.h"
#include "engine/ui/Button.h"

namespace App
{

/// A cover that jumps up and falls off the screen, and is then hidden.
class PieceRemover : public Engine::Button
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Button::Button;

    /// From now on, presses reach what lies under it.
    Q_INVOKABLE void FlyOff();
    bool IsCovering() const { return !mFlown; }

private:
    bool mFlown = false;
    Engine::Scope mFlight;
};

}
