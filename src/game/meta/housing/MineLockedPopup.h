#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

/// Tells the player at which level housing opens.
class MineLockedPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int level READ Level CONSTANT)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    static int Level();
};

}
