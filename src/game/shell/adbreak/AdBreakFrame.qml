import QtQuick
import Engine.Ui
import Game

// What the three popups of an ad break have in common. Their own children stand between the rewards and the purchase.
PopupFrame {
    id: frame

    required property AdBreakBasePopup adBreak
    property alias message: message.term
    default property alias controls: own.data

    popup: adBreak
    term: "AD_BREAK_TITLE"
    cloth: "purple"
    closable: false

    content: [
        Item {
            width: frame.contentWidth
            height: 370

            Gnome { x: 130; width: 300; pose: frame.adBreak.withRewards ? "point" : "idle" }
            Art { x: 460; y: 80; width: 230; height: 230; rotation: 8; name: "icons/video" }
        },
        Label { id: message; width: frame.contentWidth },
        Row {
            visible: frame.adBreak.withRewards
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            RewardTile { icon: "items/coin"; text: "x" + frame.adBreak.coins }
            RewardTile { icon: "items/key"; text: "x" + frame.adBreak.keys }
            RewardTile { icon: frame.adBreak.ticketArt; text: "x" + frame.adBreak.tickets }
        },
        Column { id: own; width: frame.contentWidth; spacing: Theme.gap },
        Button {
            objectName: "RemoveAdsButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 620
            height: 130
            color: Theme.orange
            icon: "icons/no-ads"
            term: "AD_BREAK_REMOVE_ADS"
            textSize: Theme.bodySize
            onClicked: frame.adBreak.OnRemoveAdsButtonPressed()
        }
    ]
}
