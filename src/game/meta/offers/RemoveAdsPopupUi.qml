import QtQuick
import Game

RemoveAdsPopup {
    id: root

    coinsWidget: wallet.coins
    skipsWidget: wallet.other

    PopupFrame {
        id: frame
        popup: root
        term: "REMOVE_ADS_TITLE"
        cloth: "blue"
        spacing: 26
        closeButton.interactable: !root.bought
        closeButton.onPressedDown: root.OnButtonClosePressed()

        Wallet { id: wallet }

        Showcase {
            width: frame.contentWidth
            height: 480

            Row {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: root.discounted ? 30 : -4
                spacing: 14

                NoAdsTile { width: 300; height: 340 }
                Title { anchors.verticalCenter: parent.verticalCenter; text: "+"; font.pixelSize: Theme.hugeSize }
                RewardTile { width: 300; height: 340; icon: "shop/skips-medium"; text: root.skipsText }
            }

            SaleBurst {
                visible: root.discounted
                x: parent.width - 170
                y: -60
                width: 220
                term: root.saleTerm
                percent: root.discount
            }
        }

        Label { width: frame.contentWidth; term: "OFFER_NO_ADS_TEXT" }
        Label { width: frame.contentWidth; color: Theme.softInk; font.pixelSize: 40; term: "SHOP_SKIPS_TEXT" }

        OfferDeal {
            width: frame.contentWidth
            offer: root
            timed: root.discounted
            button.onPressedDown: root.OnBuyButtonPressed()
        }
    }
}
