import QtQuick
import Engine.Ui
import Game

// An on/off switch. The knob's side and its mark both tell the state.
ToggleBase {
    id: control

    implicitWidth: 200
    implicitHeight: Theme.touchSize
    opacity: interactable ? 1 : 0.5

    Slab {
        anchors.centerIn: parent
        width: parent.width - 12
        height: 80
        color: control.isOn ? Theme.green : Theme.disabled
        relief: -0.7
    }

    Slab {
        anchors.verticalCenter: parent.verticalCenter
        x: control.isOn ? control.width - width : 0
        width: 100
        height: 106
        scale: control.pressed ? 0.92 : 1
        color: Theme.paper
        depth: 8

        Behavior on x { NumberAnimation { duration: 110; easing.type: Easing.OutQuad } }

        Art {
            x: 24
            y: 24
            width: 52
            height: 52
            name: control.isOn ? "icons/check" : "icons/close"
            tint: Qt.darker(control.isOn ? Theme.green : Theme.disabled, 1.25)
        }
    }
}
