import QtQuick
import Engine.Ui
import Game

// One of a row of tabs or choices; give them one ToggleGroup. The chosen one is golden and underlined.
ToggleBase {
    id: control

    property alias term: caption.term
    property alias args: caption.args
    property alias text: caption.text
    property alias icon: picture.name

    implicitWidth: 240
    implicitHeight: Theme.touchSize

    ButtonFace {
        id: face
        button: control
        color: control.isOn ? Theme.gold : Theme.blue
        radius: 34

        Row {
            anchors.centerIn: parent

            Art {
                id: picture
                visible: name !== ""
                width: visible ? height : 0
                height: control.height * 0.66
            }

            Title {
                id: caption
                width: Math.min(implicitWidth, control.width - picture.width - 28)
                height: picture.height
                font.pixelSize: Theme.bodySize
                outlineColor: face.outlineColor
            }
        }

        Slab {
            visible: control.isOn
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 19
            width: control.width * 0.4
            height: 8
            color: face.outlineColor
            outline: 0
            relief: 0
        }
    }
}
