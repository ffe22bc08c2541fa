import QtQuick
import Game

// A count, "!" or short word pinned to the corner of something.
Slab {
    id: badge

    property color fill: Theme.red
    property alias term: caption.term
    property alias text: caption.text
    // Keeps a text that has to shrink off the rim.
    property real inset

    implicitWidth: Math.max(height, caption.implicitWidth + height * 0.4)
    implicitHeight: 64
    color: Theme.white
    outline: 2
    relief: 0

    Slab {
        anchors { fill: parent; margins: 6 }
        color: badge.fill
        outline: 0
        gloss: 0.8
    }

    Title {
        id: caption
        anchors { fill: parent; leftMargin: badge.inset; rightMargin: badge.inset }
        font.pixelSize: badge.height * 0.58
        outlineColor: Theme.outlineOn(badge.fill)
    }
}
