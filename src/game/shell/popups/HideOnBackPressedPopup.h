#pragma once

#include "engine/ui/Popup.h"

namespace App
{

/// A popup that the back key closes just as its close button does, as long as no other popup is over it.
class HideOnBackPressedPopup : public Engine::Popup
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hideOnBackPressed MEMBER HideOnBackPressed)

public:
    using Popup::Popup;

    Engine::Popup* GetUIPopup() { return this; }
    void ShowPopup() { Show(); }
    /// Only the first call does anything.
    Q_INVOKABLE virtual void HidePopup();
    Q_INVOKABLE virtual void OnButtonClosePressed() { HidePopup(); }

    bool HideOnBackPressed = true;

protected:
    void OnFrame() override;

    bool mHiding = false;
};

}
