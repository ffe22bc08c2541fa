/*
 * Shows the popup and passes a button press to the callback it was shown with.
 */
#include "monetization/platform/scene/ATTPopup.h"

#include <utility>

namespace Corvana::Framework::ATT
{

void ATTPopup::Show(std::function<void()> buttonPressedCallback)
{
    _buttonPressedCallback = std::move(buttonPressedCallback);
    setVisible(true);
}

void ATTPopup::OnButtonPressed()
{
    // Calls a copy, so the callback may itself call `Show` and replace the stored one while it
    // runs.
    if (const auto callback = _buttonPressedCallback)
        callback();
}

}

#include "moc_ATTPopup.cpp"
