import QtQuick
import Engine.Ui

// A booster on its way to where it belongs. It is shown at up to three times its size.
Item {
    property alias art: picture.name

    objectName: "FlyingBooster"
    width: 150
    height: 150

    Art { anchors { fill: parent; margins: -55 } name: "decor/rays"; detail: 2 }
    Art { id: picture; anchors.fill: parent; detail: 3 }
}
