import QtQuick
import Sdk.Local

ButtonBase {
    id: button

    property alias term: label.term
    property alias args: label.args
    property bool primary: false
    property color color: primary ? SystemLook.accent : SystemLook.wash

    width: parent.width
    height: 132
    opacity: interactable ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: button.pressed ? Qt.darker(button.color, 1.2) : button.color
    }
    SystemText {
        id: label
        anchors { fill: parent; margins: 12; leftMargin: 48; rightMargin: 48 }
        color: button.primary ? SystemLook.paper : SystemLook.accent
        font.pixelSize: 48
    }
}
