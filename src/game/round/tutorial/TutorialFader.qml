import QtQuick
import Engine.Ui
import Game

// While its dialog shows, dims and blocks the screen but for one opening.
Item {
    id: fader

    required property View dialog
    property rect opening

    component Blocker: ButtonBase { interactable: false }

    objectName: "TutorialFader"
    anchors.fill: parent
    visible: dialog.presence > 0
    opacity: dialog.presence

    Blocker { width: fader.width; height: fader.opening.top }
    Blocker { y: fader.opening.bottom; width: fader.width; height: fader.height - y }
    Blocker { y: fader.opening.top; width: fader.opening.left; height: fader.opening.height }
    Blocker { x: fader.opening.right; y: fader.opening.top; width: fader.width - x; height: fader.opening.height }

    // The shade is one frame around the opening: pieces side by side would overlap along a line of pixels, or part,
    // wherever the screen's scale puts their edges between two pixels.
    Rectangle {
        readonly property real reach: fader.width + fader.height

        x: fader.opening.x - reach
        y: fader.opening.y - reach
        width: fader.opening.width + 2 * reach
        height: fader.opening.height + 2 * reach
        color: "transparent"
        border.width: reach
        border.color: Theme.scrim
        opacity: 0.8
    }
}
