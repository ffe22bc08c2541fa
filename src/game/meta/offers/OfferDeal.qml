import QtQuick
import Engine.Ui
import Game

// The foot of an offer's popup: the time that is left, the old price struck out, and the button that buys.
Column {
    id: deal

    required property OfferPopup offer
    property bool timed: true
    readonly property alias button: buy

    spacing: 18

    Well {
        objectName: "OfferTimer"
        visible: deal.timed
        anchors.horizontalCenter: parent.horizontalCenter
        width: 700
        height: 104

        Art { x: 22; anchors.verticalCenter: parent.verticalCenter; width: 80; height: 80; name: "icons/clock" }
        Label { x: 112; width: 280; height: parent.height; term: "OFFER_ENDS_IN" }

        Digits {
            x: 396
            width: 284
            height: parent.height
            text: deal.offer.timerText
            color: Theme.warningInk
            outlineColor: "transparent"
        }
    }

    Title {
        objectName: "OldPrice"
        visible: text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        text: deal.offer.oldPriceText
        color: Theme.softInk
        outlineColor: "transparent"
        font.pixelSize: Theme.buttonSize

        Rectangle {
            anchors.centerIn: parent
            width: parent.width + 16
            height: 6
            radius: 3
            rotation: -5
            antialiasing: true
            color: Theme.red
        }
    }

    Button {
        id: buy
        objectName: "BuyButton"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 600
        height: 170
        textSize: Theme.titleSize
        price: deal.offer.priceText
        priceIcon: ""
        interactable: !deal.offer.bought
    }
}
