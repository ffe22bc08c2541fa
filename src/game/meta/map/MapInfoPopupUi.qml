import QtQuick
import Game

MapInfoPopup {
    id: root

    PopupFrame {
        popup: root
        term: "MAP_INFO_TITLE"
        cloth: "green"
        onCloseClicked: root.OnButtonClosePressed()

        HelpRow { icon: "items/bingo"; term: "MAP_INFO_POINTS" }
        HelpRow { icon: "map/gate-open"; term: "MAP_INFO_GATES" }
        HelpRow { visible: !root.daubsShown; icon: "shop/coins-small"; term: "MAP_INFO_COINS" }
        HelpRow { visible: root.daubsShown; icon: "daubers/1-1"; term: "MAP_INFO_DAUBERS" }

        Button {
            objectName: "ContinueButton"
            anchors.horizontalCenter: parent.horizontalCenter
            term: "MAP_GOT_IT"
            onClicked: root.HidePopup()
        }
    }
}
