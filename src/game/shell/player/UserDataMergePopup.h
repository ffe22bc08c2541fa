#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Popup.h"

namespace App
{

/// Asks whether to go on with this device's progress or with the account's. Which of its two buttons does which is up
/// to the one who shows it.
class UserDataMergePopup : public Engine::Popup
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Popup::Popup;

    Q_INVOKABLE void OnFirstButtonPressed() { FirstButtonPressed.Raise(); }
    Q_INVOKABLE void OnSecondButtonPressed() { SecondButtonPressed.Raise(); }

    Engine::Event<> FirstButtonPressed;
    Engine::Event<> SecondButtonPressed;
};

}
