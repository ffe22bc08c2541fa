import QtQuick
import Engine.Ui
import Game

WinPopup {
    id: root

    coinsWidget: counters.coins
    bingoPointsWidget: counters.points
    bingoRow: bingo
    keysRow: keys
    coinsRow: coins
    giftsRow: gifts
    puzzleRow: puzzle
    buttonDouble: twice

    component Won: RewardItemViewUi {
        required property WinPopup popup

        width: popup.rowCount === 4 ? 196 : 224
        height: width * 1.14
        prefix: "x"
        given: popup.closing
        golden: popup.doubled
    }

    RewardFrame {
        id: frame
        popup: root
        term: root.doubled ? "WIN_DOUBLED" : "WIN_TITLE"
        cloth: root.doubled ? "purple" : "red"
        festive: true

        Item {
            width: frame.contentWidth
            height: 480

            Art { anchors.centerIn: parent; width: 640; height: width; name: "decor/rays" }
            Gnome { anchors.horizontalCenter: parent.horizontalCenter; width: 390; pose: root.closing ? "wave" : "cheer" }
            Sparkles { anchors { fill: parent; leftMargin: 190; rightMargin: 190 } }
            DoubledStamp { x: 590; y: 240; stamped: root.doubled }

            FeatureButton {
                objectName: "Shop"
                visible: root.shopOffered || root.coinsForSale
                icon: root.shopOffered ? "icons/shop" : "shop/coins-small"
                term: root.shopOffered ? "MENU_SHOP" : "MENU_BUY_COINS"
                interactable: !root.closing
                onClicked: root.shopOffered ? root.OnShopButtonPressed() : root.OnBuyCoinsButtonPressed()
            }

            FeatureButton {
                objectName: "RemoveAds"
                anchors.right: parent.right
                visible: root.removeAdsOffered
                icon: "icons/no-ads"
                term: "MENU_NO_ADS"
                interactable: !root.closing
                onClicked: root.OnRemoveAdsButtonPressed()
            }
        }

        Well {
            width: frame.contentWidth
            height: 310

            Row {
                anchors.centerIn: parent
                spacing: 14
                scale: root.rowCount === 5 ? 0.69 : 1

                Won { id: bingo; objectName: "WonPoints"; popup: root; icon: "items/bingo" }
                Won { id: keys; objectName: "WonKeys"; popup: root; icon: "items/key"; turn: 1 }
                Won { id: coins; objectName: "WonCoins"; popup: root; icon: "items/coin"; turn: 2 }
                Won { id: gifts; objectName: "WonGifts"; popup: root; icon: "items/gift"; turn: 3; golden: false }
                Won { id: puzzle; objectName: "WonPieces"; popup: root; icon: "items/puzzle"; turn: 4 }
            }
        }

        // Keeps its height once doubled, so that "Take" does not move from under the finger.
        Item {
            visible: root.canDouble
            width: frame.contentWidth
            height: twice.height

            RewardButtonUi {
                id: twice
                objectName: "Double"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !root.doubled
                width: 640
                term: "REWARD_DOUBLE"
                location: "Win double reward"
                interactable: !root.closing
            }

            Label { anchors.fill: parent; visible: root.doubled; term: "WIN_DOUBLED_TEXT" }
        }

        Button {
            objectName: "Take"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 640
            color: twice.visible ? Theme.blue : Theme.green
            term: "BTN_TAKE"
            interactable: !root.closing
            onClicked: root.canDouble ? root.OnButtonClosePressedWithAds() : root.OnButtonClosePressed()
        }
    }

    Confetti { anchors.fill: parent; running: root.doubled }

    PrizeCounters {
        id: counters

        CurrencyUi { widget: counters.coins }
    }
}
