import QtQuick
import Engine.Ui
import Game

// An amount on a pill, with its icon at the left end. With `plus`, it is a button that leads to more.
ButtonBase {
    id: control

    property alias icon: picture.name
    property alias text: amount.text
    property bool plus
    // Where flying icons land.
    readonly property alias iconItem: picture

    implicitWidth: plus ? 350 : 270
    implicitHeight: Theme.touchSize
    enabled: plus
    scale: pressed ? 0.96 : 1

    Slab {
        id: pill
        anchors.fill: parent
        anchors.margins: control.height * 0.17
        anchors.rightMargin: 0
        color: Theme.paper
        depth: 6
        relief: 0.5
    }

    Digits {
        id: amount
        anchors { left: picture.right; right: pill.right; top: pill.top; bottom: pill.bottom }
        anchors.rightMargin: control.plus ? more.width + 6 : 20
        anchors.bottomMargin: 2
        color: Theme.ink
        outlineColor: "transparent"
        font.pixelSize: control.height * 0.42
    }

    Art {
        id: picture
        width: control.height * 0.88
        height: control.height
        name: "items/coin"
    }

    Slab {
        id: more
        visible: control.plus
        anchors { right: pill.right; verticalCenter: pill.verticalCenter }
        width: pill.height + 2
        height: width + 4
        color: Theme.green
        depth: 6
        gloss: 1

        Art {
            anchors { fill: parent; margins: parent.width * 0.2; bottomMargin: parent.width * 0.26 }
            name: "icons/plus"
        }
    }
}
