import QtQuick
import Engine.Ui
import Game

SpecialOfferPopup {
    id: root

    coinsWidget: wallet.coins
    cloversWidget: wallet.other
    coinsRewardItem: coins.iconItem
    cloversRewardItem: clovers.iconItem

    PopupFrame {
        id: frame
        popup: root
        term: "OFFER_TITLE"
        spacing: 26
        onCloseClicked: root.OnButtonClosePressed()

        Wallet { id: wallet; otherIcon: "items/clover"; other.visible: root.cloversEnabled }

        Showcase {
            width: frame.contentWidth
            height: 420

            Art { anchors.centerIn: parent; width: 400; height: 372; name: "shop/offer" }
            SaleBurst { x: parent.width - 236; y: -30; term: "POPUP_OFFER_SALE"; percent: root.discount }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28

            RewardTile { id: coins; width: 248; height: 280; icon: "shop/coins-medium"; text: root.coinsReward }

            RewardTile {
                id: clovers
                objectName: "CloversReward"
                visible: root.cloversEnabled
                width: 248
                height: 280
                icon: "items/clover"
                text: root.cloversReward
            }

            NoAdsTile { width: 248; height: 280 }
        }

        OfferDeal { width: frame.contentWidth; offer: root; button.onClicked: root.OnBuyButtonPressed() }
    }
}
