#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

/// Tells the player at which level the gallery opens.
class GalleryLockedPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int galleryLevel READ GalleryLevel CONSTANT)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

private:
    static int GalleryLevel();
};

}
