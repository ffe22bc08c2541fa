import QtQuick
import Engine.Ui
import Game

HousingChestRewardPopup {
    id: root

    coinsReward: coins
    cleverReward: charms
    puzzleReward: pieces
    coinsWidget: balance

    PopupFrame {
        id: frame
        popup: root
        term: "HOUSING_CHEST_TITLE"
        cloth: "purple"
        festive: true
        closable: false

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 450
            height: 420
            name: root.presence < 1 && !root.claimed ? "chests/royal-closed" : "chests/royal-open"

            Sparkles { anchors.fill: parent }
        }

        Label { width: frame.contentWidth; term: "HOUSING_CHEST_TEXT" }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            RewardItemViewUi { id: coins; objectName: "CoinsReward"; icon: "items/coin" }
            RewardItemViewUi { id: charms; objectName: "CharmsReward"; icon: "items/clover"; turn: 1 }
            RewardItemViewUi { id: pieces; objectName: "PuzzleReward"; icon: "items/puzzle"; turn: 2 }
        }

        Button {
            objectName: "Take"
            anchors.horizontalCenter: parent.horizontalCenter
            term: "BTN_TAKE"
            interactable: !root.claimed
            onClicked: root.OnGetRewardPressed()
        }
    }

    CurrencyWidgetUi { id: balance; objectName: "Coins"; anchors { top: parent.top; right: parent.right; margins: 30 } width: 320 }
}
