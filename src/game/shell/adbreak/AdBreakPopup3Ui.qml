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
                width: 380
                color: Theme.blue
                term: "AD_BREAK_SKIP"
                textSize: Theme.bodySize
                wraps: false
                onClicked: root.Hide()
            }

            Button {
                objectName: "GetRewardButton"
                width: 396
                color: Theme.purple
                icon: "icons/video"
                term: "AD_BREAK_WATCH"
                onClicked: root.GoToInterstitial()
            }
        }
    }
}
