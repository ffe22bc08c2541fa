pragma ComponentBehavior: Bound

import QtQuick
import Game

BallListPopup {
    id: root

    PopupFrame {
        id: frame
        popup: root
        term: "BALL_LIST_TITLE"
        cloth: "blue"
        onCloseClicked: root.OnButtonClosePressed()

        Label { width: frame.contentWidth; term: "BALL_LIST_NOTE"; args: [root.numbers.length, root.ballsCount] }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: root.ballsCount > 42 ? 7 : 6
            spacing: 8

            Repeater {
                model: root.ballsCount

                BallListItem {
                    required property int index

                    width: root.ballsCount > 42 ? 108 : 126
                    number: root.numbers[index] ?? 0
                    checked: root.checks[index] ?? false
                }
            }
        }

        Button {
            objectName: "ContinueButton"
            anchors.horizontalCenter: parent.horizontalCenter
            term: "ROUND_CONTINUE"
            onClicked: root.OnButtonClosePressed()
        }
    }
}
