import QtQuick
import Game

// The account has got further than this device. Going on with the account comes first.
UserDataMergePopup {
    id: root
    objectName: "Merge1Popup"

    PopupFrame {
        id: frame
        popup: root
        term: "MERGE_TITLE"
        cloth: "green"
        closable: false

        Gnome { anchors.horizontalCenter: parent.horizontalCenter; width: 340; pose: "think" }
        Label { width: frame.contentWidth; horizontalAlignment: Text.AlignHCenter; term: "MERGE_ACCOUNT_AHEAD" }

        MergeChoices {
            width: frame.contentWidth
            firstTerm: "MERGE_TAKE_ACCOUNT"
            firstName: "AccountButton"
            secondTerm: "MERGE_KEEP_DEVICE"
            secondName: "DeviceButton"
            onFirstClicked: root.OnFirstButtonPressed()
            onSecondClicked: root.OnSecondButtonPressed()
        }
    }
}
