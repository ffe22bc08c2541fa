pragma ComponentBehavior: Bound

import QtQuick
import Game

// Whatever is off the screen is hidden, so that it is neither drawn nor animated.
MapController {
    id: map

    required property string landscape

    objectName: "Map_" + landscape
    chipTemplate: MapLevelChipUi { visible: y > map.camera.viewTop - (current ? 700 : 100) && y < map.camera.viewBottom + 260 }
    gateTemplate: MapGateUi { visible: y > map.camera.viewTop - 40 && y < map.camera.viewBottom + 340 }

    MapLandscape { anchors.fill: parent; name: map.landscape; camera: map.camera }
}
