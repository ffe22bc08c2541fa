import QtQuick
import Game

LockedMapsInfoPopup {
    id: root

    PopupFrame {
        popup: root
        term: "DAUBER_CONDITION_WORLD_2"
        cloth: "blue"
        onCloseClicked: root.OnButtonClosePressed()

        HelpRow { height: 220; icon: root.ticketIcon; term: root.hintTerm }
        HelpRow { icon: "balls/b-letter"; term: "LOCKED_MAP_INFO_POPUP_NOTE_2"; args: [root.additionalBalls] }

        Button {
            objectName: "ContinueButton"
            anchors.horizontalCenter: parent.horizontalCenter
            term: "MAP_GOT_IT"
            onClicked: root.HidePopup()
        }
    }
}
