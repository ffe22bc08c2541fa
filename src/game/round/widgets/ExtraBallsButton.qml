import QtQuick
import Engine.Ui
import Game

OfferButton {
    id: offer

    width: 1120
    height: 190
    scale: 0.5 + 0.5 * presence
    hideDuration: 0.3
    payment: button

    RewardButtonUi {
        id: button
        objectName: "ExtraBalls"
        anchors { fill: parent; rightMargin: 190 }
        location: "Extra balls reward"
        term: free ? "BTN_EXTRA_BALLS_FREE" : forSkip ? "BTN_EXTRA_BALLS_FOR_SKIPS" : "BTN_EXTRA_BALLS_FOR_AD"
        textSize: 68
    }

    Art {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 200
        height: width
        name: "items/extra-balls"

        SequentialAnimation on rotation {
            running: offer.visible
            loops: Animation.Infinite

            NumberAnimation { to: -10; duration: 140 }
            NumberAnimation { to: 10; duration: 220 }
            NumberAnimation { to: 0; duration: 140 }
            PauseAnimation { duration: 1600 }
        }
    }
}
