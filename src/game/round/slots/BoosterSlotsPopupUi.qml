import QtQuick
import Engine.Ui
import Game

BoosterSlotsPopup {
    id: root

    wheels: [first, second, third]
    luckyCharm: charm
    helpPopup: BoosterHelpPopupUi {}

    RewardFrame {
        id: frame
        popup: root
        term: "SLOTS_TITLE"
        cloth: "blue"
        closable: true
        onCloseClicked: root.OnButtonClosePressed()

        Item {
            width: frame.contentWidth
            height: 126

            Label { width: parent.width - 150; height: parent.height; term: "SLOTS_TEXT" }

            RoundButton {
                objectName: "Help"
                anchors.right: parent.right
                icon: "icons/help"
                onClicked: root.OnButtonHelpPressed()
            }
        }

        Item {
            objectName: root.tutorialShown ? "SlotsTutorial" : "Slots"
            z: 1
            width: frame.contentWidth
            height: first.height

            BoosterSlotWheelUi { id: first; objectName: "Slot" }
            BoosterSlotWheelUi { id: second; objectName: "Slot"; anchors.horizontalCenter: parent.horizontalCenter }
            BoosterSlotWheelUi { id: third; objectName: "Slot"; anchors.right: parent.right }
            HandPointer { x: parent.width / 2 + 60; y: first.height - 40; visible: root.tutorialShown }
        }

        // The tutorial's gnome stands in for everything below the wheels until the first spin. The hand over the
        // middle reel reaches 150 into this area, so the bubble stays below that however many lines it has. The
        // area keeps the gnome's height once he has shown, so that the popup does not move when the choices take
        // his place.
        Item {
            id: below

            property bool tutorialSeen: false

            width: frame.contentWidth
            height: Math.max(choices.height, 420, tutorialSeen ? 150 + bubble.height + bubble.anchors.bottomMargin : 0)

            Connections {
                target: root
                function onTutorialShownChanged() { if (root.tutorialShown) below.tutorialSeen = true }
            }

            Column {
                id: choices
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.tutorialShown
                width: parent.width
                spacing: frame.spacing

                LuckyCharmSwitchUi { id: charm; width: parent.width }

                Row {
                    spacing: 20

                    Button {
                        objectName: "Offer"
                        visible: root.offerShown
                        width: 420
                        height: 130
                        color: Theme.red
                        icon: root.offerIsSpecial ? "shop/offer" : "shop/no-ads"
                        term: "POPUP_OFFER_SALE"
                        args: [root.offerDiscount]
                        textSize: 48
                        onClicked: root.offerIsSpecial ? root.OnSpecialOfferButtonPressed() : root.OnRemoveAdsOfferButtonPressed()
                    }

                    Button {
                        objectName: "MoreCoins"
                        visible: !root.offerShown
                        width: 420
                        height: 130
                        color: Theme.blue
                        icon: root.shopOffered ? "icons/shop" : "shop/coins-small"
                        term: root.shopOffered ? "MENU_SHOP" : "MENU_BUY_COINS"
                        textSize: 48
                        onClicked: root.OnCoinsWidgetPressed()
                    }

                    Button {
                        objectName: "FreeCoins"
                        width: 420
                        height: 130
                        color: Theme.purple
                        icon: "icons/video"
                        price: "+100"
                        textSize: 52
                        onClicked: root.OnAdCoinsButtonPressed()
                    }
                }

                Button {
                    objectName: "PlayButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 640
                    height: 176
                    icon: "icons/play"
                    term: "MENU_PLAY"
                    textSize: 84
                    interactable: !first.spinning && !second.spinning && !third.spinning
                    onClicked: root.OnButtonPlayPressed()
                }
            }

            Item {
                anchors.fill: parent
                visible: root.tutorialShown

                Gnome { anchors.bottom: parent.bottom; x: -20; width: 320; pose: "point" }
                SpeechBubble { id: bubble; anchors.bottom: parent.bottom; anchors.bottomMargin: 190; x: 240; width: 620; tailAt: 0; term: "SLOTS_TUTORIAL" }
            }
        }
    }

    CoinCounter {
        objectName: "Coins"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        width: 400
        plus: true
        onClicked: root.OnCoinsWidgetPressed()
    }
}
