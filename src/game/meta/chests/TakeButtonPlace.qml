import QtQuick
import Game

// Holds the room for a button that comes only when the chests have paid, so that the panel keeps its size.
Item {
    id: place

    property bool shown
    property alias term: button.term

    signal clicked

    width: parent.width
    height: button.height

    Button {
        id: button
        objectName: "Take"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: place.shown
        width: 640
        onClicked: place.clicked()

        NumberAnimation on scale { running: button.visible; from: 0.6; to: 1; duration: 260; easing.type: Easing.OutBack }
    }
}
