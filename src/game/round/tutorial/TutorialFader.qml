import QtQuick
import Engine.Ui
import Game

// While its dialog shows, dims and blocks the screen but for one opening.
Item {
    id: fader

    required property View dialog
    property rect opening

    component Shade: ButtonBase {
        interactable: false

        Scrim { opacity: 0.8 }
    }

    objectName: "TutorialFader"
    anchors.fill: parent
    visible: dialog.presence > 0
    opacity: dialog.presence

    Shade { width: fader.width; height: fader.opening.top }
    Shade { y: fader.opening.bottom; width: fader.width; height: fader.height - y }
    Shade { y: fader.opening.top; width: fader.opening.left; height: fader.opening.height }
    Shade { x: fader.opening.right; y: fader.opening.top; width: fader.width - x; height: fader.opening.height }
}
