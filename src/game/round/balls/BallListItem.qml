import QtQuick
import Engine.Ui
import Game

// A drawn ball with a check mark once it is daubed, or the hollow for one that is still to come.
Item {
    id: item

    property int number
    property bool checked

    height: width

    Rectangle {
        visible: item.number === 0
        anchors { fill: parent; margins: 8 }
        radius: width / 2
        color: Theme.sand
    }

    BallFace { width: item.width; number: item.number }

    Art {
        visible: item.checked
        anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
        width: item.width * 0.42
        height: width
        name: "icons/done"
    }
}
