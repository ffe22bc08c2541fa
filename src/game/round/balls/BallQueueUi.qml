import QtQuick
import Engine.Ui
import Game

BallQueue {
    id: queue

    property alias countShown: plate.visible

    cradle: hollow
    ballsContainer: lane
    ballsQueueItemSize: 152
    olderBallScale: 0.58
    levelBallsLeftText: count
    ballsBGClover: clover

    onBallsLeftChanged: tick.restart()

    Slab {
        id: plate
        x: 36
        y: 62
        width: 264
        height: 216
        color: Theme.paper
        radius: 48
        depth: 10
        relief: 0.5

        Label {
            x: 16
            y: 12
            width: parent.width - 32
            height: 60
            term: "ROUND_BALLS_LEFT"
            color: Theme.softInk
            font.pixelSize: 48
        }

        Digits {
            id: count
            objectName: "BallsLeft"
            y: 54
            width: parent.width
            height: 146
            text: queue.ballsLeft > 0 ? queue.ballsLeft : ""
            color: queue.ballsLeft <= 3 ? Theme.warningInk : Theme.ink
            outlineColor: "transparent"
            font.pixelSize: 112

            NumberAnimation on scale { id: tick; running: false; from: 1.25; to: 1; duration: 250 }
        }
    }

    Slab {
        x: hollow.x + hollow.width / 2
        y: 80
        width: 1238 - x
        height: 180
        color: Theme.wood
        depth: 8

        Slab {
            anchors { fill: parent; margins: 13; bottomMargin: 19 }
            color: "#5a3520"
            outline: 0
            relief: -0.5
        }
    }

    Slab {
        id: hollow
        x: 326
        y: 17
        width: 300
        height: width
        color: "#5a3520"
        relief: -0.5

        TimerRing {
            anchors { fill: parent; margins: 8 }
            fraction: queue.nextBallTime
            thickness: 18
            color: Theme.gold
        }
    }

    Item { id: lane; x: 538; y: 167 }

    Art { id: clover; objectName: "BallsBGClover"; x: 250; y: 8; width: 130; height: 130; name: "items/clover" }
}
