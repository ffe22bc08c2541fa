import QtQuick
import Sdk.Local

// A card that rises from the bottom edge over the dimmed game, with a title above its content.
Item {
    id: sheet

    property alias title: heading.term
    default property alias content: column.data

    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: SystemLook.scrim }
    MouseArea { anchors.fill: parent; onWheel: wheel => wheel.accepted = true }

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -radius }
        width: 1080
        height: column.y + column.height + 72 + radius
        radius: 56
        color: SystemLook.paper

        SystemText {
            id: heading
            anchors { left: column.left; right: mark.left; rightMargin: 24 }
            y: 40
            height: 110
            horizontalAlignment: Text.AlignLeft
            font.pixelSize: 58
        }
        TestMark { id: mark; anchors { right: column.right; verticalCenter: heading.verticalCenter } }
        Rectangle { y: 178; width: parent.width; height: 3; color: SystemLook.wash }
        Column { id: column; x: 72; y: 226; width: parent.width - 2 * x; spacing: 28 }
    }
}
