#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

/// Explains the level map and, when levels give them, the daubers along it.
class MapInfoPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool daubsShown READ DaubsShown CONSTANT)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

private:
    static bool DaubsShown();
};

}
