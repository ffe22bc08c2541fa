pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui
import Game

// A map's scenery, from the strips that the build cuts it into. Only those on the screen are in memory.
Item {
    id: landscape

    required property string name
    required property MapCameraDragController camera
    readonly property int strips: 20

    Repeater {
        model: landscape.strips

        Art {
            required property int index

            y: index * landscape.height / landscape.strips
            visible: y + height > landscape.camera.viewTop && y < landscape.camera.viewBottom
            name: "map/" + landscape.name + "/" + index
            fit: Art.Stretch
        }
    }
}
