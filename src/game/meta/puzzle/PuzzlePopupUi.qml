import QtQuick
import Engine.Ui
import Game

PuzzlePopup {
    id: root

    readonly property real spare: (height - 1920) / 8
    readonly property bool opening: !completed && puzzleCount > 0

    pictureView: easel
    preloader: picture
    puzzleField: field

    Backdrop { name: "backgrounds/dusk" }

    Art { visible: root.completed; anchors.centerIn: easel; width: 1500; height: width; opacity: easel.presence; name: "decor/rays" }

    Ribbon {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120 + 2 * root.spare
        cloth: root.completed ? "green" : "blue"
        term: root.completed ? "PUZZLE_COMPLETED" : "PUZZLE_TITLE"
        args: [root.pictureInd + 1]
    }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: easel.bottom; topMargin: 220 + root.spare }
        width: 1020
        height: 520

        Gnome { x: 0; width: 420; pose: root.completed ? "cheer" : root.opening ? "point" : "wave" }

        Counter {
            objectName: "PuzzleCounter"
            visible: root.opening
            x: 540
            y: 50
            width: 380
            height: 170
            icon: "items/puzzle"
            text: "x" + root.puzzleCount
        }

        Button {
            objectName: "PuzzleAutoButton"
            visible: root.autoOffered
            x: 470
            y: 270
            color: Theme.blue
            term: "PUZZLE_AUTO"
            onClicked: root.OnAutoButtonClick()
        }

        // It stands clear of the other button, whose place a finger may still be tapping.
        Button {
            objectName: "PuzzleContinueButton"
            visible: root.continueOffered
            x: 470
            y: 110
            term: "PUZZLE_CONTINUE"
            onClicked: root.OnContinueButtonClick()
        }
    }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: easel.bottom; topMargin: 30 + root.spare / 2 }
        width: 980
        height: 150

        Title {
            visible: !notice.visible && !root.completed
            anchors.fill: parent
            font.pixelSize: Theme.buttonSize
            term: root.opening ? "PUZZLE_TAP_TO_OPEN" : "PUZZLE_NO_PIECES"
        }

        PictureLoadNotice { id: notice; preloader: picture; anchors.centerIn: parent }
    }

    View {
        id: easel
        anchors { horizontalCenter: parent.horizontalCenter; top: heading.bottom; topMargin: 70 + root.spare }
        width: frame.width
        height: frame.height
        shownAtStart: true
        scale: 0.85 + 0.15 * presence

        PictureFrame {
            id: frame

            ImagePreloaderUi { id: picture; anchors.fill: parent }
            PuzzleFieldUi { id: field; anchors.fill: parent }
        }

        Sparkles { objectName: "PuzzleWinEffect"; visible: root.completed; anchors.fill: parent; count: 10; size: 90 }
    }

    Confetti { anchors.fill: parent; running: root.completed }
}
