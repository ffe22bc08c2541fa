import QtQuick
import Engine.Ui
import Game

// The body of a button, which sinks under a finger and greys when it cannot be used. Its children lie on its top.
Item {
    id: face

    required property ButtonBase button
    property color color
    property alias radius: slab.radius
    property int depth: Math.min(14, height * 0.09)
    default property alias content: top.data

    readonly property color outlineColor: Theme.outlineOn(slab.color)
    readonly property int travel: button.pressed ? depth * 0.7 : 0

    anchors.fill: parent

    Slab {
        id: slab
        anchors.fill: parent
        anchors.topMargin: face.travel
        color: !face.button.interactable ? Theme.disabled : face.button.pressed ? Qt.darker(face.color, 1.1) : face.color
        depth: face.depth - face.travel
        gloss: face.button.interactable ? 1 : 0.4
    }

    Item {
        id: top
        y: face.travel
        width: face.width
        height: face.height - face.depth
        opacity: face.button.interactable ? 1 : 0.75
    }
}
