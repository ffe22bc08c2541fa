import QtQuick
import Game

// Shows the price at its left: a video, a skip with the number that the player holds, or a gift.
RewardButton {
    id: offer

    property alias term: button.term
    property alias args: button.args
    property alias text: button.text
    property alias textSize: button.textSize

    implicitWidth: 560
    implicitHeight: 150

    Button {
        id: button
        objectName: offer.objectName + "Press"
        anchors.fill: parent
        color: offer.free ? Theme.green : Theme.purple
        icon: offer.free ? "items/gift" : offer.forSkip ? "items/skip" : "icons/video"
        note: offer.free ? Tr.text("REWARD_FREE") : ""
        interactable: offer.available
        onClicked: offer.OnPressed()
    }

    Badge {
        visible: offer.forSkip
        x: -14
        y: -18
        text: offer.skips
    }
}
