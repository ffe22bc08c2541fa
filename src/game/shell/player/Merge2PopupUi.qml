import QtQuick
import Game

// This device has got further than the account. Going on with the device comes first.
UserDataMergePopup {
    id: root
    objectName: "Merge2Popup"

    PopupFrame {
        id: frame
        popup: root
        term: "MERGE_TITLE"
        cloth: "green"
        closable: false

        Gnome { anchors.horizontalCenter: parent.horizontalCenter; width: 340; pose: "think" }
        Label { width: frame.contentWidth; horizontalAlignment: Text.AlignHCenter; term: "MERGE_DEVICE_AHEAD" }

        MergeChoices {
            width: frame.contentWidth
            firstTerm: "MERGE_KEEP_DEVICE"
            firstName: "DeviceButton"
            secondTerm: "MERGE_TAKE_ACCOUNT"
            secondName: "AccountButton"
            onFirstClicked: root.OnFirstButtonPressed()
            onSecondClicked: root.OnSecondButtonPressed()
        }
    }
}
