import QtQuick
import Game

// This device has got further than the account.
UserDataMergePopup {
    id: root
    objectName: "Merge2Popup"

    MergeFrame {
        popup: root
        textTerm: "MERGE_DEVICE_AHEAD"
        accountFirst: false
        onFirstClicked: root.OnFirstButtonPressed()
        onSecondClicked: root.OnSecondButtonPressed()
    }
}
