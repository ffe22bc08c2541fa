import QtQuick
import Engine.Ui
import Game

// A round button that shows an icon.
ButtonBase {
    id: control

    property color color: Theme.blue
    property alias icon: picture.name

    implicitWidth: Theme.touchSize
    implicitHeight: width * 1.06

    ButtonFace {
        button: control
        color: control.color

        Art {
            id: picture
            anchors.centerIn: parent
            width: control.width * 0.62
            height: width
        }
    }
}
