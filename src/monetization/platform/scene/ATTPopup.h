#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Corvana::Framework::ATT
{

/// Explains the tracking question before a platform asks it. The scene declares it hidden, with one button.
class ATTPopup : public Engine::Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// The callback, which may be empty, replaces any earlier one.
    void Show(std::function<void()> buttonPressedCallback);
    Q_INVOKABLE void OnButtonPressed();

private:
    std::function<void()> _buttonPressedCallback;
};

}
