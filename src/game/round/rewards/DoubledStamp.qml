import QtQuick
import Engine.Ui
import Game

// The "x2" that is slapped onto doubled rewards.
Art {
    id: stamp

    property bool stamped

    visible: stamped
    width: 250
    height: width
    name: "decor/burst"
    rotation: 12

    Title {
        anchors.centerIn: parent
        text: "x2"
        font.pixelSize: 104
        outlineColor: Theme.outlineOn(Theme.red)
    }

    NumberAnimation on scale { running: stamp.stamped; from: 2.4; to: 1; duration: 420; easing.type: Easing.OutBounce }
}
