import QtQuick
import Game

RoundTutorial {
    id: tutorial

    readonly property alias tapCellRemark: tapCell

    signal welcomeAnswered
    signal optionsAnswered
    signal gameDoneAnswered

    dialogWelcome: welcome
    dialogTapCell: tapCell
    gnomeBingo: bingo
    dialogSkip: skip
    dialogGameDone: gameDone
    dialogOptions: options

    TutorialRemark { id: tapCell; objectName: "TutorialDialogTapCell"; pose: "point"; term: "TUTORIAL_TAP_CELL" }
    TutorialRemark { id: bingo; objectName: "TutorialGnomeBingo"; pose: "cheer"; term: "TUTORIAL_BINGO" }
    TutorialRemark { id: skip; objectName: "TutorialDialogSkip"; pose: "talk"; term: "TUTORIAL_SKIP" }

    HandPointer {
        visible: tapCell.visible
        x: tutorial.cellRect.x + tutorial.cellRect.width * 0.72
        y: tutorial.cellRect.y + tutorial.cellRect.height * 0.78
        opacity: tapCell.presence
        scale: 1.3
    }

    TutorialDialog {
        id: welcome
        objectName: "TutorialDialogWelcome"
        pose: "wave"
        term: "TUTORIAL_WELCOME"
        answer: "TUTORIAL_PLAY"
        onAnswered: tutorial.welcomeAnswered()
    }

    TutorialDialog {
        id: options
        objectName: "TutorialDialogOptions"
        pose: "think"
        term: "TUTORIAL_OPTIONS"
        answer: "TUTORIAL_SHOW_ME"
        onAnswered: tutorial.optionsAnswered()
    }

    TutorialDialog {
        id: gameDone
        objectName: "TutorialDialogGameDone"
        pose: "cheer"
        term: "TUTORIAL_GAME_DONE"
        answer: "ROUND_CONTINUE"
        onAnswered: tutorial.gameDoneAnswered()

        Confetti { anchors.fill: parent; running: gameDone.presence === 1 }
    }
}
