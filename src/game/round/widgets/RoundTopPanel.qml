import QtQuick
import Engine.Ui
import Game

// The top of the round's screen. The skip button takes the place of the balls left, and the hint that of the pause.
View {
    id: panel

    property bool pointsAtSkip
    readonly property alias queue: balls
    readonly property alias skipButton: skip
    readonly property alias hintButton: hint

    signal listClicked
    signal pauseClicked
    signal skipClicked

    objectName: "TopPanel"
    height: 320

    Item {
        // Not drawn in the round's first frame, which has enough to do.
        visible: panel.presence > 0.1
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1440
        height: panel.height

        BallQueueUi {
            id: balls
            anchors.fill: parent
            countShown: !skip.visible
        }

        ButtonBase {
            objectName: "WidePauseButtonCollider"
            visible: !skip.visible
            x: 330
            width: 900
            height: parent.height
            onClicked: panel.listClicked()
        }

        SkipButtonUi {
            id: skip
            x: 26
            y: 40
            onClicked: panel.skipClicked()
        }

        RoundButton {
            objectName: "PauseButton"
            visible: !hint.visible
            x: 1256
            y: 86
            width: 160
            icon: "icons/pause"
            onClicked: panel.pauseClicked()
        }

        HintButton { id: hint; x: 1246; y: 76 }

        HandPointer { visible: panel.pointsAtSkip; x: 190; y: 240; scale: 1.3 }
    }
}
