import QtQuick
import Engine.Ui
import Game

OfferButton {
    width: 176
    height: 186
    scale: 0.5 + 0.5 * presence
    payment: price

    RewardButton {
        id: price
        anchors.fill: parent
        location: "Hint reward"
        mayBeFree: false

        RoundButton {
            objectName: "HintButton"
            width: parent.width
            color: Theme.purple
            icon: "icons/hint"
            interactable: price.available
            onClicked: price.OnPressed()
        }

        Art { x: -8; y: 132; width: 104; height: 104; name: price.forSkip ? "items/skip" : "icons/video" }
        Badge { visible: price.forSkip; x: 96; y: 146; height: 76; text: price.skips }
    }
}
