import QtQuick
import Engine.Ui
import Game

HousingChestInfoPopup {
    id: root

    coinsReward: coins
    kirkReward: pickaxes
    bombReward: bombs
    dynamiteReward: dynamite
    torchReward: torch

    PopupFrame {
        popup: root
        term: "HOUSING_CHEST_INFO_TITLE"
        cloth: "purple"
        onCloseClicked: root.OnButtonClosePressed()

        Art { anchors.horizontalCenter: parent.horizontalCenter; name: "chests/royal-closed" }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            RewardItemViewUi { id: coins; icon: "items/coin" }
            RewardItemViewUi { id: pickaxes; icon: "items/pickaxe"; turn: 1 }
            RewardItemViewUi { id: bombs; icon: "items/bomb"; turn: 2 }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            RewardItemViewUi { id: dynamite; icon: "items/dynamite"; turn: 3 }
            RewardItemViewUi { id: torch; icon: "items/torch"; turn: 4 }
        }
    }
}
