import QtQuick
import Engine.Ui
import Game

BallsPanel {
    id: panel

    // How far it gives way on a tall screen.
    property real drop
    // Beside the cards, it keeps to their middle.
    property real cardsTop
    property real cardsBottom
    // The right edge of a single card, which leaves the panel what room a wide screen has beside it.
    property real cardsRight
    readonly property bool vertical: cardsCount < 3

    signal clicked
    signal toggled

    board: numbers

    ButtonBase {
        readonly property real restingScale: panel.panelScale
        readonly property real rightEdge: Math.min(panel.width, panel.width / 2 + (panel.cardsCount === 1 ? 870 : 830)) - 14

        readonly property real besideCard: Math.max(252, Math.min(400, panel.width - 14 - panel.cardsRight - 30))

        objectName: "NumbersPanel"
        visible: panel.shown
        x: !panel.vertical ? (panel.width - width) / 2
           : panel.cardsCount === 1 ? Math.max(rightEdge - width, Math.min(panel.cardsRight + 30, panel.width - 14 - width))
           : rightEdge - width
        y: panel.vertical ? (panel.cardsTop + panel.cardsBottom - height) / 2 : 322 + panel.drop
        width: !panel.vertical ? 1270 : panel.cardsCount === 1 ? besideCard : 400
        height: !panel.vertical ? 290 : panel.cardsCount === 1 ? 1000 : 1320
        scale: restingScale
        transformOrigin: Item.Right
        onClicked: panel.clicked()

        Slab {
            anchors.fill: parent
            color: "#164a5c"
            radius: 30
            relief: -0.3
        }

        NumberBoard {
            id: numbers
            anchors { fill: parent; margins: 10 }
            vertical: panel.vertical
            columnColors: Theme.columnColors
            idleColor: "#8fc0cc"
            font { family: "Quicksand"; bold: true }
        }
    }

    ButtonBase {
        id: toggle
        objectName: "BallsPanelButton"
        visible: panel.available
        x: panel.width / 2 + 540
        y: (panel.shown && !panel.vertical ? 618 : 400) + 2 * panel.drop
        width: 170
        height: 160
        onClicked: panel.toggled()

        Item {
            anchors.centerIn: parent
            width: 124
            height: 130

            ButtonFace {
                button: toggle
                color: panel.shown ? Theme.green : Theme.blue
                radius: 36

                Art { anchors.centerIn: parent; width: 84; height: 84; name: "icons/numbers" }
            }
        }
    }
}
