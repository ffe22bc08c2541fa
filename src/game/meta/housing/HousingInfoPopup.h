#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

/// Shows how a room will look, and tells how to furnish it.
class HousingInfoPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString roomImage MEMBER mRoomImage NOTIFY changed)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

    void ShowRoomInfo(int roomIndex);

signals:
    void changed();

private:
    QString mRoomImage;
};

}
