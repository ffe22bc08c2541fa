import QtQuick
import Game

AdBreakBasePopup {
    id: root

    withRewards: true

    AdBreakFrame {
        adBreak: root
        message: "AD_BREAK_OFFER_TEXT"

        Row {
            spacing: 24

            Button {
                objectName: "NoThanksButton"
                width: 340
                color: Theme.blue
                term: "AD_BREAK_SKIP"
                textSize: Theme.bodySize
                onClicked: root.Hide()
            }

            Button {
                objectName: "GetRewardButton"
                width: 436
                color: Theme.purple
                icon: "icons/video"
                term: "AD_BREAK_WATCH"
                onClicked: root.GoToInterstitial()
            }
        }
    }
}
