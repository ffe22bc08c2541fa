import QtQuick
import Engine.Ui
import Game

// A numbered ball, in the colour and with the letter of its column.
Art {
    id: ball

    property int number: 1

    width: 200
    height: width
    name: number >= 1 && number <= 75 ? "balls/" + "bingo"[Math.floor((number - 1) / 15)] : ""

    Digits {
        visible: ball.name !== ""
        anchors.centerIn: parent
        anchors.verticalCenterOffset: ball.height * 0.08
        text: ball.number
        color: Theme.ink
        outlineColor: "transparent"
        font.pixelSize: ball.height * 0.39
        font.letterSpacing: 0
    }
}
