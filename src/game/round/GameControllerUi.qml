import QtQuick
import Engine.Ui
import Game

// The round's screen, on a grid of 1440 by 2560.
GameController {
    id: game

    objectName: "Game"
    screen: RoundScreen {
        gameView: view
        topPanel: top
        adPreloader: preloader
        boostersAnimationParent: flights
        table: cards
        queue: top.queue
        numbersPanel: panel
        counters: strip
        skipButton: top.skipButton
        extraBallsButton: extraBalls
        hintButton: top.hintButton
        tutorial: lessons
        adBreaks: breaks
    }

    AdBreakController { id: breaks }
    BingoAnimationPool { visible: false }

    View {
        id: view
        objectName: "GameView"
        anchors.fill: parent

        Backdrop { name: "backgrounds/round" }

        ScaledArea {
            id: area

            // A screen that is taller than the grid shares the rest out above, between and below.
            readonly property real spare: height - 2560
            readonly property real head: spare * 0.14

            factor: 0.75

            Item {
                y: area.head
                width: area.width
                height: area.height - y

                BallsPanelUi {
                    id: panel
                    anchors.fill: parent
                    drop: area.spare * 0.06
                    cardsTop: cards.y + (cardsCount === 1 ? 177 * cards.scale : 0)
                    cardsBottom: cards.y + cards.height * cards.scale
                    cardsRight: cards.x + cards.width / 2 + 500 * cards.scale
                    onClicked: game.OnBallsPanelClicked()
                    onToggled: game.OnBallsPanelBtClick()
                }

                RoundCountersUi {
                    id: strip
                    x: (parent.width - width) / 2
                    y: -panel.boostersPosition.y + 2 * panel.drop
                    restingScale: panel.boostersScale
                    particlesParent: particles
                }

                CardTable {
                    id: cards

                    // Fewer cards leave room to be larger.
                    readonly property real restingScale: panel.cardsScale * (panel.cardsCount <= 2 ? 1.12 : 1)

                    x: (parent.width - width) / 2 + panel.cardsPosition.x
                    y: -panel.cardsPosition.y + area.spare * (panel.cardsCount === 1 ? 0.34 : 0.2)
                    width: 2070
                    height: panel.cardsCount === 1 ? 1340 : 2350 + area.spare * 0.1
                    scale: restingScale
                    transformOrigin: Item.Top
                }
            }

            ExtraBallsButton {
                id: extraBalls
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                anchors.bottomMargin: 14 + area.spare * 0.15
            }

            Item { id: particles }

            TutorialFader { dialog: lessons.tapCellRemark; opening: lessons.cellRect }

            RoundTopPanel {
                id: top
                y: area.head - (1 - presence) * height
                width: area.width
                onListClicked: game.OnColliderListClicked()
                onPauseClicked: game.ShowPausePopup()
                onSkipClicked: game.ExitLevel()
                pointsAtSkip: lessons.skipPointerShown
            }

            Item { id: flights; anchors.fill: parent }

            RoundTutorialUi {
                id: lessons
                anchors.fill: parent
                onWelcomeAnswered: game.OnTutorialDialogNextButtonPressed()
                onOptionsAnswered: game.OnTutorialDialogOptionsButtonPressed()
                onGameDoneAnswered: game.OnTutorialDialogGameDoneButtonPressed()
            }
        }
    }

    View {
        id: preloader
        objectName: "AdPreloader"
        anchors.fill: parent

        Scrim {}
        ButtonBase { anchors.fill: parent; interactable: false }
        Spinner { anchors.centerIn: parent; width: 200; height: 200 }
    }
}
