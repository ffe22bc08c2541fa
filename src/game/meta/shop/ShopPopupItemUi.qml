import QtQuick
import Engine.Ui
import Game

ShopPopupItem {
    id: pack

    property alias picture: goods.name
    property alias color: card.color
    property bool removesAds

    objectName: sku
    width: 268
    height: 490

    Card { id: card; anchors.fill: parent }
    Art { anchors.centerIn: goods; width: 262; height: width; name: "decor/rays" }
    Art { id: goods; anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 246; height: 230 }

    Digits {
        y: 258
        width: pack.width
        height: 90
        text: pack.amountText
        font.pixelSize: Theme.titleSize
        outlineColor: Theme.outlineOn(card.color)
    }

    Button {
        objectName: "BuyButton"
        x: 10
        y: pack.height - height - 20
        width: pack.width - 2 * x
        height: Theme.touchSize
        textSize: 44
        price: pack.priceText
        priceIcon: ""
        interactable: pack.forSale
        onClicked: pack.OnBuyButtonClicked()
    }

    Badge {
        objectName: "AdsIcon"
        visible: pack.removesAds
        anchors.horizontalCenter: parent.horizontalCenter
        y: -24
        width: pack.width
        height: 62
        inset: 16
        text: "+ " + Tr.text("MENU_NO_ADS")
    }
}
