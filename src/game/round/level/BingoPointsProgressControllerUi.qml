import QtQuick
import Engine.Ui
import Game

BingoPointsProgressController {
    id: progress

    // Where flying points land.
    readonly property alias iconItem: icon

    implicitWidth: 600
    implicitHeight: 68

    ProgressBar {
        objectName: "BingoPointsBar"
        anchors.fill: parent
        color: Theme.gold
        maximum: 1
        value: progress.fraction
        text: progress.text
    }

    Art {
        id: icon
        visible: progress.hasValue
        anchors.verticalCenter: parent.verticalCenter
        x: -width / 2
        width: progress.height * 1.6
        height: width
        name: "items/bingo"
    }
}
