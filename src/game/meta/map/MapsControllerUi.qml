pragma ComponentBehavior: Bound

import QtQuick
import Game

MapsController {
    mapCameraDragController: view
    canvas: world
    levelAnim: arrival

    mapTemplates: [
        Component { MapControllerUi { camera: view; landscape: "meadow" } },
        Component { MapControllerUi { camera: view; landscape: "seaside" } },
        Component { MapControllerUi { camera: view; landscape: "autumn" } },
        Component { MapControllerUi { camera: view; landscape: "winter" } }
    ]

    MapCameraDragController {
        id: view
        objectName: "LevelMap"
        anchors.fill: parent
        decelerationRate: 2.5

        Item {
            id: world

            readonly property real restingScale: view.zoom

            y: -view.viewTop * view.zoom
            scale: restingScale

            Starburst { id: arrival; z: 1; visible: false; running: visible; onFinished: visible = false }
        }
    }
}
