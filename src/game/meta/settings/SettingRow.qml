import QtQuick
import Engine.Ui
import Game

// One setting: its icon and name, and its controls at the right end.
Card {
    id: row

    property alias icon: picture.name
    property alias term: name.term
    default property alias controls: slot.data

    height: 148

    Art {
        id: picture
        x: 24
        y: 34
        width: 72
        height: width
        tint: Theme.ink
    }

    Label {
        id: name
        anchors { left: picture.right; leftMargin: 18; right: slot.left; rightMargin: 12 }
        y: 12
        height: 116
        horizontalAlignment: Text.AlignLeft
    }

    Row {
        id: slot
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter; verticalCenterOffset: -4 }
        spacing: 10
    }
}
