import QtQuick
import Engine.Ui

// Dims a button, or the group around it, while the button cannot be pressed.
Binding {
    required property ButtonBase button
    property Item canvasGroup: button

    target: canvasGroup
    property: "opacity"
    value: button.interactable ? 1 : 0.5
}
