import QtQuick
import Engine.Ui
import Game

// Play, between the shop and the switch to the other number of cards. It grows to stay clear of the banner.
Item {
    id: dock

    required property MainMenuController controller
    readonly property real bannerHeight: 150

    height: 270 + (controller.bannerShown ? bannerHeight : 0)

    Behavior on height { NumberAnimation { duration: 180; easing.type: Easing.OutQuad } }

    Item {
        objectName: "PlayHint"
        visible: dock.controller.tutorialPointerShown
        anchors.horizontalCenter: parent.horizontalCenter

        Gnome { x: -400; y: -290; width: 320; pose: "talk" }
        SpeechBubble { x: -170; y: -220 - height; width: 490; tailAt: 0.05; term: "MENU_PLAY_HINT" }
    }

    Slab {
        anchors { fill: parent; topMargin: 84; leftMargin: -10; rightMargin: -10; bottomMargin: -90 }
        color: Theme.wood
        radius: 70

        MouseArea { anchors.fill: parent }
    }

    FeatureButton {
        objectName: "ShopButton"
        visible: dock.controller.shopOffered
        anchors { right: play.left; rightMargin: (play.x - width) / 2 }
        y: 34
        color: Theme.orange
        icon: "icons/shop"
        term: "MENU_SHOP"
        onClicked: dock.controller.OnShopButtonPressed(true)
    }

    FeatureButton {
        objectName: "BuyCoinsButton"
        visible: !dock.controller.shopOffered && dock.controller.coinsForSale
        anchors { right: play.left; rightMargin: (play.x - width) / 2 }
        y: 34
        color: Theme.orange
        icon: "shop/coins-small"
        term: "MENU_BUY_COINS"
        onClicked: dock.controller.OnBuyCoinsButtonPressed()
    }

    Button {
        id: play
        objectName: "StartButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: 540
        height: 216
        textSize: 104
        term: "MENU_PLAY"
        note: Tr.text(dock.controller.fourCardsMode ? "4_CARDS_MODE_TITLE" : "2_CARDS_MODE_TITLE")
        enabled: dock.controller.startInteractable
        onClicked: dock.controller.OnStartButtonPressed()
    }

    FeatureButton {
        objectName: "SwitchMapButton"
        visible: dock.controller.switchMapOffered
        anchors { left: play.right; leftMargin: (play.x - width) / 2 }
        y: 34
        icon: "icons/cards"
        term: "MENU_SWITCH"
        onClicked: dock.controller.OnSwitchMapButtonPressed()

        Badge { x: 112; y: -10; fill: Theme.green; text: dock.controller.fourCardsMode ? "2" : "4" }
    }

    HandPointer {
        objectName: "PlayPointer"
        visible: dock.controller.tutorialPointerShown
        // Its finger clear of the caption, and its thumb, lower down, of the note. Tilted and a little smaller, it keeps
        // off the next button when the caption is long.
        x: play.x + Math.max(play.captionEnd + 20, play.noteEnd + 90)
        y: play.y + 56
        rotation: 15
        scale: 0.9
    }
}
