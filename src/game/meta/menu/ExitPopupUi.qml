import QtQuick
import Game

ExitPopup {
    id: root

    PopupFrame {
        id: frame
        popup: root
        term: "EXIT_TITLE"
        closable: false

        Gnome { anchors.horizontalCenter: parent.horizontalCenter; width: 340; pose: "sad" }
        Label { width: frame.contentWidth; term: "EXIT_TEXT" }

        Row {
            spacing: Theme.gap

            Button {
                objectName: "StayButton"
                width: (frame.contentWidth - Theme.gap) / 2
                term: "EXIT_STAY"
                onClicked: root.HidePopup()
            }

            Button {
                objectName: "ExitButton"
                width: (frame.contentWidth - Theme.gap) / 2
                color: Theme.red
                term: "EXIT_LEAVE"
                onClicked: root.OnExitPressed()
            }
        }
    }
}
