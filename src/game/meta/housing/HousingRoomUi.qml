pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui
import Game

// The room covers the screen, whatever its shape; the furniture keeps to the part that every screen shows.
HousingRoom {
    id: room

    anchors.fill: parent

    Item {
        id: interior

        // From the room's drawing to design units.
        readonly property real zoom: Math.max(room.width / 1440, room.height / 2400)

        anchors.centerIn: parent
        width: 1440 * zoom
        height: 2400 * zoom

        Picture { anchors.fill: parent; image: room.picture; fit: Picture.Stretch } // qmllint disable type property

        Repeater {
            model: room.items.length

            Item {
                id: spot

                required property int index
                readonly property var furniture: room.items[index]
                readonly property bool appearing: index === room.appearingPlace

                objectName: "HousingItem" + index
                visible: index < room.itemsShown
                x: furniture.place.x * interior.zoom
                y: furniture.place.y * interior.zoom
                z: furniture.layer
                width: furniture.place.width * interior.zoom
                height: furniture.place.height * interior.zoom

                onAppearingChanged: appearing ? entrance.start() : entrance.complete()

                Art { id: flash; anchors.centerIn: parent; width: 700; height: width; visible: opacity > 0; opacity: 0; name: "decor/glow" }
                Picture {
                    id: figure
                    width: spot.width
                    height: spot.height
                    image: spot.furniture.image // qmllint disable type property
                    transformOrigin: Item.Bottom
                }
                Sparkles { anchors.fill: parent; visible: entrance.running && figure.opacity === 1; count: 9; size: 90 }

                SequentialAnimation {
                    id: entrance

                    NumberAnimation { target: figure; property: "opacity"; from: 0; to: 0; duration: 350 }

                    ParallelAnimation {
                        NumberAnimation { target: flash; property: "opacity"; to: 1; duration: 300 }
                        NumberAnimation { target: figure; property: "opacity"; to: 1; duration: 200 }
                        NumberAnimation { target: figure; property: "scale"; from: 0.4; to: 1; duration: 450; easing.type: Easing.OutBack }
                        NumberAnimation { target: figure; property: "y"; from: -220; to: 0; duration: 800; easing.type: Easing.OutBounce }
                    }

                    NumberAnimation { target: flash; property: "opacity"; to: 0; duration: 1400 }
                }
            }
        }
    }
}
