#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

/// Asks whether the player really wants to leave the game.
class ExitPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    Q_INVOKABLE void OnExitPressed();
};

}
