import QtQuick
import Game

HideOnBackPressedPopup {
    id: root
    objectName: "BoosterHelpPopup"

    PopupFrame {
        popup: root
        term: "SLOTS_TITLE"
        cloth: "blue"
        spacing: 16
        onCloseClicked: root.OnButtonClosePressed()

        HelpRow { icon: "items/key"; term: "SLOTS_HELP_KEY" }
        HelpRow { icon: "items/coin"; term: "SLOTS_HELP_COIN" }
        HelpRow { icon: "items/ball"; term: "SLOTS_HELP_BALL" }
        HelpRow { icon: "items/star"; term: "SLOTS_HELP_STAR" }
        HelpRow { icon: "items/star-x2"; term: "SLOTS_HELP_STAR_X2" }
        HelpRow { icon: "items/bingo"; term: "SLOTS_HELP_BINGO" }

        OkButton { onClicked: root.OnButtonClosePressed() }
    }
}
