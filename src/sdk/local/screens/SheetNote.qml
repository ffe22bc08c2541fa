import QtQuick
import Sdk.Local

// A picture and a few sentences: the body of a sheet.
Item {
    property alias emoji: picture.text
    property alias term: note.term

    width: parent.width
    height: Math.max(disc.height, note.height) + 24

    Rectangle {
        id: disc
        width: 200; height: 200; radius: 100
        color: SystemLook.wash
        SystemEmoji { id: picture; anchors.centerIn: parent; size: 110 }
    }
    SystemText {
        id: note
        anchors { left: disc.right; leftMargin: 44; right: parent.right }
        y: Math.max(0, (disc.height - height) / 2)
        horizontalAlignment: Text.AlignLeft
        fontSizeMode: Text.FixedSize
        lineHeight: 1.1
        color: SystemLook.softInk
    }
}
