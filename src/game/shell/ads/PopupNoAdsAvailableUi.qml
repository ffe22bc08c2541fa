import QtQuick
import Engine.Ui
import Game

HideOnBackPressedPopup {
    id: root

    PopupFrame {
        id: frame
        popup: root
        term: "NO_VIDEO_TITLE"
        cloth: "purple"
        onCloseClicked: root.OnButtonClosePressed()

        Item {
            width: frame.contentWidth
            height: 440

            Gnome { x: 90; width: 358; height: 440; pose: "sad" }
            Art { x: 470; y: 110; width: 240; height: 240; name: "icons/video"; rotation: 8 }
            Art { x: 630; y: 260; width: 120; height: 120; name: "icons/clock" }
        }

        Label { width: frame.contentWidth; term: "NO_VIDEO_TEXT" }

        OkButton { term: "NO_VIDEO_OK"; onClicked: root.OnButtonClosePressed() }
    }
}
