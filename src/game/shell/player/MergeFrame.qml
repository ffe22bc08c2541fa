import QtQuick
import Game

// The question of both merge popups. The suggested answer is the first and larger button.
PopupFrame {
    id: frame

    required property string textTerm
    required property bool accountFirst

    signal firstClicked
    signal secondClicked

    term: "MERGE_TITLE"
    cloth: "green"
    closable: false

    Gnome { anchors.horizontalCenter: parent.horizontalCenter; width: 340; pose: "think" }
    Label { width: frame.contentWidth; horizontalAlignment: Text.AlignHCenter; term: frame.textTerm }

    Button {
        objectName: frame.accountFirst ? "AccountButton" : "DeviceButton"
        width: frame.contentWidth
        height: 170
        term: frame.accountFirst ? "MERGE_TAKE_ACCOUNT" : "MERGE_KEEP_DEVICE"
        onClicked: frame.firstClicked()
    }

    Button {
        objectName: frame.accountFirst ? "DeviceButton" : "AccountButton"
        width: frame.contentWidth
        color: Theme.orange
        term: frame.accountFirst ? "MERGE_KEEP_DEVICE" : "MERGE_TAKE_ACCOUNT"
        onClicked: frame.secondClicked()
    }
}
