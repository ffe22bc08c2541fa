import QtQuick
import Engine.Ui
import Game

// The way into a feature from the menu: a picture on a medallion, over a caption. A locked one still takes taps, so
// that it can say what opens it.
ButtonBase {
    id: control

    property color color: Theme.blue
    property alias icon: picture.name
    property alias term: caption.term
    property alias args: caption.args
    property alias text: caption.text
    property bool locked

    implicitWidth: 170
    implicitHeight: width * 1.06

    ButtonFace {
        button: control
        color: control.locked ? Theme.disabled : Theme.gold

        Slab {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 1
            width: control.width * 0.82
            height: width * 0.97
            color: control.locked ? Qt.darker(Theme.disabled, 1.3) : control.color
            outline: 3
            relief: -0.8
        }

        Art {
            id: picture
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            width: control.width * 0.72
            height: width
            tint: control.locked ? "#99a9a4b4" : "transparent"
        }

        Art {
            visible: control.locked
            anchors.right: parent.right
            width: control.width * 0.38
            height: width
            name: "icons/lock"
        }

        Title {
            id: caption
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 30
            width: control.width * 1.24
            height: 54
            font.pixelSize: Theme.smallSize
        }
    }
}
