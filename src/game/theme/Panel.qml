import QtQuick
import Game

// A sheet of paper in a frame.
Slab {
    id: panel

    property int frame: 24

    color: Theme.wood
    radius: 76
    depth: 14
    outline: 5
    relief: 0.8

    Slab {
        anchors.fill: parent
        anchors.margins: panel.frame
        anchors.bottomMargin: panel.frame + panel.depth
        color: Theme.paper
        radius: panel.radius - panel.frame
        outline: 3
        relief: 0.45
    }
}
