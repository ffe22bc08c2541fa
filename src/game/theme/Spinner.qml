import QtQuick
import Engine.Ui
import Game

// Says that something is on its way.
Art {
    id: spinner

    property int step

    name: "decor/spinner"
    rotation: step * 45

    NumberAnimation on step {
        running: spinner.visible
        from: 0
        to: 8
        duration: 900
        loops: Animation.Infinite
    }
}
