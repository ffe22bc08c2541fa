import QtQuick
import Engine.Ui
import Game

// A bar that fills from the left, with an optional text over it and an icon at its start.
BarBase {
    id: bar

    property color color: Theme.green
    property alias text: caption.text
    property alias icon: picture.name

    implicitWidth: 600
    implicitHeight: 68

    Slab {
        anchors.fill: parent
        color: "#7a4a2c"
        relief: -0.7
    }

    Slab {
        visible: bar.fraction > 0
        x: 6
        y: 6
        width: height + (bar.width - 12 - height) * bar.fraction
        height: bar.height - 12
        color: bar.color
        outline: 0
        gloss: 1
    }

    Digits {
        id: caption
        anchors.fill: parent
        font.pixelSize: bar.height * 0.64
    }

    Art {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        x: -width / 2
        width: bar.height * 1.6
        height: width
    }
}
