import QtQuick
import Engine.Ui
import Game

// A level's number on a big bingo ball of its colour.
Slab {
    id: ball

    property int level

    width: 380
    height: width
    radius: width / 2
    outline: 6
    gloss: 1

    Slab {
        anchors.centerIn: parent
        width: ball.width * 0.66
        height: width
        radius: width / 2
        color: Theme.white
        outline: 4
        relief: 0.25

        Digits {
            anchors { fill: parent; margins: 26 }
            text: ball.level
            color: ball.color
            outlineColor: Theme.outlineOn(ball.color)
            font.pixelSize: 160
        }
    }
}
