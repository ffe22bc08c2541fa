import QtQuick
import Engine.Ui
import Game

MineLockedPopup {
    id: root

    PopupFrame {
        id: frame
        popup: root
        term: "HOUSING_INFO_TITLE"
        onCloseClicked: root.OnButtonClosePressed()

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 340
            height: width
            name: "icons/house"

            Art { x: 220; y: 190; width: 160; height: width; name: "icons/lock" }
        }

        Label { width: frame.contentWidth; term: "MINE_LOCKED_WINDOW_NOTE"; args: [root.level] }

        OkButton { onClicked: root.OnButtonClosePressed() }
    }
}
