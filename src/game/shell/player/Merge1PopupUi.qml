import QtQuick
import Game

// The account has got further than this device.
UserDataMergePopup {
    id: root
    objectName: "Merge1Popup"

    MergeFrame {
        popup: root
        textTerm: "MERGE_ACCOUNT_AHEAD"
        accountFirst: true
        onFirstClicked: root.OnFirstButtonPressed()
        onSecondClicked: root.OnSecondButtonPressed()
    }
}
