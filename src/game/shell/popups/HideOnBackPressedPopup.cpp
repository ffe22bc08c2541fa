#include "game/shell/popups/HideOnBackPressedPopup.h"

#include "engine/scene/Input.h"

#include <utility>

namespace App
{

void HideOnBackPressedPopup::HidePopup()
{
    if (!std::exchange(mHiding, true))
        Hide();
}

void HideOnBackPressedPopup::OnFrame()
{
    // The key is asked for last, so a popup that is covered or has the switch off leaves it
    // untaken. Going through the virtual close handler lets a subclass treat both ways of closing
    // alike.
    if (HideOnBackPressed && IsTopmost() && Engine::Input::TakeBack())
        OnButtonClosePressed();
}

}

#include "moc_HideOnBackPressedPopup.cpp"
