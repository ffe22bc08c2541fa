import QtQuick
import Game

HideOnBackPressedPopup {
    id: root

    PopupFrame {
        popup: root
        term: "DAUBERS_TITLE"
        cloth: "purple"
        onCloseClicked: root.OnButtonClosePressed()

        HelpRow { icon: "daubers/1-1"; term: "MAP_INFO_DAUBERS" }
        HelpRow { icon: "icons/map"; term: "DAUBERS_HELP_SETS" }
        HelpRow { icon: "icons/cards"; term: "DAUBERS_HELP_PICK" }

        Button {
            objectName: "ContinueButton"
            anchors.horizontalCenter: parent.horizontalCenter
            term: "MAP_GOT_IT"
            onClicked: root.HidePopup()
        }
    }
}
