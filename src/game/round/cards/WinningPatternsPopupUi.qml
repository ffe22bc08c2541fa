pragma ComponentBehavior: Bound

import QtQuick
import Game

HideOnBackPressedPopup {
    id: root

    PopupFrame {
        id: frame
        popup: root
        term: "PATTERNS_TITLE"
        cloth: "green"
        onCloseClicked: root.OnButtonClosePressed()

        Label { width: frame.contentWidth; term: "PATTERNS_TEXT" }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            columnSpacing: 50
            rowSpacing: 20

            WinningPattern { term: "PATTERN_COLUMN"; cells: [1, 6, 11, 16, 21] }
            WinningPattern { term: "PATTERN_ROW"; cells: [5, 6, 7, 8, 9] }
            WinningPattern { term: "PATTERN_DIAGONAL"; cells: [0, 6, 12, 18, 24] }
            WinningPattern { term: "PATTERN_CORNERS"; cells: [0, 4, 20, 24] }
        }

        Button {
            objectName: "ContinueButton"
            anchors.horizontalCenter: parent.horizontalCenter
            term: "ROUND_CONTINUE"
            onClicked: root.OnButtonClosePressed()
        }
    }
}
