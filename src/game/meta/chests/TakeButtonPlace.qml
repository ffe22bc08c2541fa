import QtQuick
import Game

// Holds the room for a button that comes only when the chests have paid, so that the panel keeps its size. Until
// `roomMade` the place takes no room at all; then it opens to the button's height.
Item {
    id: place

    property bool shown
    property bool roomMade: true
    property alias term: button.term
    // How much taller the place will be once its room is made.
    readonly property real growth: button.height - height

    signal clicked

    visible: roomMade
    width: parent.width
    height: roomMade ? button.height : 0

    Behavior on height { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }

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
