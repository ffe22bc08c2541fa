import QtQuick
import Engine.Ui
import Game

// A value chosen by dragging a knob.
BarBase {
    id: slider

    implicitWidth: 520
    implicitHeight: Theme.touchSize
    interactable: true

    ProgressBar {
        anchors.centerIn: parent
        width: parent.width
        height: 52
        value: slider.fraction
    }

    Slab {
        anchors.verticalCenter: parent.verticalCenter
        x: (slider.width - width) * slider.fraction
        width: 92
        height: 98
        color: Theme.gold
        depth: 8
        gloss: 1
    }
}
