import QtQuick
import Game

LevelUpInfoPopup {
    id: root

    PopupFrame {
        id: frame
        popup: root
        term: "LEVEL_INFO_TITLE"
        cloth: "green"
        onCloseClicked: root.OnButtonClosePressed()

        LevelMedal { anchors.horizontalCenter: parent.horizontalCenter; width: 260; level: root.level }
        BingoPointsProgressControllerUi { anchors.horizontalCenter: parent.horizontalCenter }
        Label { width: frame.contentWidth; term: "LEVEL_INFO_TEXT" }

        Label {
            width: frame.contentWidth
            height: 64
            term: "LEVEL_INFO_MISSING"
            args: [root.level + 1, root.missingPoints]
        }

        Well {
            visible: root.reward > 0
            width: frame.contentWidth
            height: 320

            Label {
                anchors { fill: parent; margins: 40; rightMargin: prize.width + 100 }
                term: "LEVEL_INFO_REWARD"
                args: [root.level + 1]
            }

            RewardTile {
                id: prize
                anchors { right: parent.right; rightMargin: 60; verticalCenter: parent.verticalCenter }
                icon: "items/coin"
                text: root.reward
            }
        }

        OkButton { term: "LEVEL_INFO_OK"; onClicked: root.HidePopup() }
    }
}
