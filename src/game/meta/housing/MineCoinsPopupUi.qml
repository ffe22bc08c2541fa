import QtQuick
import Game

MineCoinsPopup {
    id: root

    coinsWidget: balance
    coinsIcon: prize

    PopupFrame {
        popup: root
        term: "MINE_COINS_TITLE"
        festive: root.doubled
        closable: false

        RewardTile { id: prize; anchors.horizontalCenter: parent.horizontalCenter; icon: "items/coin"; text: root.amount; golden: root.doubled }

        Button {
            objectName: "Double"
            visible: !root.doubled
            interactable: !root.closing
            anchors.horizontalCenter: parent.horizontalCenter
            color: Theme.purple
            icon: "icons/video"
            term: "REWARD_DOUBLE"
            onClicked: root.OnDoublePressed()
        }

        Button {
            objectName: "Take"
            interactable: !root.closing
            anchors.horizontalCenter: parent.horizontalCenter
            color: root.doubled ? Theme.green : Theme.blue
            term: "BTN_TAKE"
            onClicked: root.OnButtonClosePressed()
        }
    }

    CurrencyWidgetUi { id: balance; objectName: "Coins"; anchors { top: parent.top; right: parent.right; margins: 30 } width: 320 }
}
