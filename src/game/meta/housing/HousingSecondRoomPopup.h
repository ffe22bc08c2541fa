/*
 * Declares a popup with one constant property, the room's picture, which QML reads through a
 * static getter without watching for changes.
 */
#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

/// Announces the second room.
class HousingSecondRoomPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString roomImage READ RoomImage CONSTANT)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    static QString RoomImage();

protected:
    void OnFirstRun() override;
};

}
