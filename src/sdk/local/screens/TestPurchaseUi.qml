import QtQuick
import Sdk.Local

TestPurchase {
    id: purchase

    // A real store has a listing for each product. This one makes do with the id, "bingo_coins_1000", and the
    // picture that the shop shows beside each pack.
    readonly property var words: productId.split("_")
    readonly property string picture: ({
        bingo_coins_1000: "shop/coins-small", bingo_coins_2500: "shop/coins-medium", bingo_coins_5000: "shop/coins-large",
        bingo_skips_15: "shop/skips-small", bingo_skips_40: "shop/skips-medium", bingo_skips_125: "shop/skips-large"
    })[productId] ?? listing.art
    readonly property var listing: ({
        coins: { term: "TEST_STORE_COINS", art: "shop/coins-medium" },
        skips: { term: "TEST_STORE_SKIPS", art: "shop/skips-medium" },
        disableads: { term: "TEST_STORE_NO_ADS", art: "shop/no-ads" }
    })[words[1]] ?? { term: "TEST_STORE_OFFER", art: "shop/offer" }

    anchors.fill: parent
    visible: false

    SystemSheet {
        title: "TEST_STORE_TITLE"

        Item {
            width: parent.width
            height: 220

            Rectangle {
                id: tile
                width: 220; height: 220; radius: 44
                color: SystemLook.wash
                Art { anchors { fill: parent; margins: 16 } name: purchase.picture }
            }
            SystemText {
                id: name
                anchors { left: tile.right; leftMargin: 44; right: parent.right }
                y: 16; height: 90
                horizontalAlignment: Text.AlignLeft
                term: purchase.listing.term; args: [purchase.words[2] ?? ""]
                font.pixelSize: 58
            }
            SystemText {
                objectName: "Price"
                anchors { left: name.left; right: name.right; top: name.bottom }
                height: 90
                horizontalAlignment: Text.AlignLeft
                text: purchase.price
                color: SystemLook.accent
                font.pixelSize: 68
            }
        }
        SystemText {
            width: parent.width; height: 130
            horizontalAlignment: Text.AlignLeft
            term: "TEST_STORE_NOTE"
            color: SystemLook.softInk
        }
        SystemButton { objectName: "Buy"; term: "TEST_STORE_BUY"; primary: true; onClicked: purchase.Buy() }
        SystemButton { objectName: "Cancel"; term: "TEST_CANCEL"; onClicked: purchase.Cancel() }
        SystemButton {
            objectName: "DeclinePayment"
            term: "TEST_STORE_DECLINE"
            color: SystemLook.paper
            onClicked: purchase.DeclinePayment()
        }
    }
}
