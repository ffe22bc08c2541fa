import QtQuick
import Game

WheelHelpPopup {
    id: root

    cloverContainer: clover

    PopupFrame {
        popup: root
        term: "WHEEL_TITLE"
        cloth: "purple"
        spacing: 20
        onCloseClicked: root.OnButtonClosePressed()

        HelpRow { icon: "icons/wheel"; term: "WHEEL_HELP_DAILY" }
        HelpRow { icon: "items/coin"; term: "WHEEL_HELP_COINS" }
        HelpRow { icon: "items/bingo"; term: "WHEEL_HELP_POINTS" }
        HelpRow { id: clover; objectName: "CharmHelp"; icon: "items/clover"; term: "WHEEL_HELP_CHARM" }

        OkButton { onClicked: root.OnButtonClosePressed() }
    }
}
