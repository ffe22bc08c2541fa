/*
 * Declares a popup that gets its clover item from QML as a required property, to show or hide it
 * on the first run.
 */
#pragma once

#include "game/shell/popups/HideOnBackPressedPopup.h"

namespace App
{

/// Explains the wheel's prizes.
class WheelHelpPopup : public App::HideOnBackPressedPopup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* cloverContainer MEMBER mCloverContainer REQUIRED)

public:
    using HideOnBackPressedPopup::HideOnBackPressedPopup;

protected:
    void OnFirstRun() override;

private:
    QQuickItem* mCloverContainer = nullptr;
};

}
