import QtQuick
import Engine.Ui
import Game

// Asks the player to free some space. What could not be saved is tried again as it closes.
Popup {
    id: root

    PopupFrame {
        id: frame
        popup: root
        term: "NO_SPACE_TITLE"
        closable: false

        Gnome {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            pose: "sad"

            Art { x: parent.width - 70; y: 150; width: 170; height: width; rotation: 10; name: "icons/warning" }
        }

        Label {
            width: frame.contentWidth
            horizontalAlignment: Text.AlignHCenter
            term: "NO_SPACE_TEXT"
        }

        Button {
            objectName: "RetryButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 600
            icon: "icons/refresh"
            term: "NO_SPACE_RETRY"
            onClicked: root.Hide()
        }
    }
}
