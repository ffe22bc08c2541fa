import QtQuick
import Engine.Ui
import Game

SkipsRewardPopup {
    id: root

    coinsWidget: wallet.coins
    skipsWidget: wallet.other

    PopupFrame {
        id: frame
        popup: root
        term: "SKIPS_GIFT_TITLE"
        cloth: "purple"
        closable: false
        festive: true

        Wallet { id: wallet }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40

            Gnome { width: 350; pose: "cheer" }

            RewardTile {
                anchors.verticalCenter: parent.verticalCenter
                width: 340
                height: 384
                icon: "shop/skips-small"
                text: "x" + root.skipsAmount
            }
        }

        Label { width: frame.contentWidth; term: "SKIPS_GIFT_TEXT" }

        Button {
            objectName: "Take"
            anchors.horizontalCenter: parent.horizontalCenter
            term: "BTN_TAKE"
            interactable: !root.taken
            onClicked: root.OnTakeButtonPressed()
        }
    }
}
