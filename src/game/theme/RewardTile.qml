import QtQuick
import Engine.Ui
import Game

// Something won: its picture in a glow, over the amount.
Card {
    id: tile

    property alias icon: picture.name
    property alias text: amount.text
    // For a reward that has been doubled.
    property bool golden
    // Where flying icons start.
    readonly property alias iconItem: picture

    implicitWidth: 230
    implicitHeight: 260
    color: golden ? Theme.gold : "#6cc0f4"

    Art {
        anchors.centerIn: picture
        width: tile.width * 0.95
        height: width
        name: "decor/rays"
    }

    Art {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: tile.height * 0.09
        width: tile.width * 0.66
        height: width
    }

    Digits {
        id: amount
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        font.pixelSize: tile.width * 0.27
        outlineColor: Theme.outlineOn(tile.color)
    }
}
