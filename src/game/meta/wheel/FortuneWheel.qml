pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui
import Game

// The wheel on its stand. Only `disc` turns.
Item {
    id: wheel

    readonly property alias disc: disc
    // The sector under the pointer, and whether it has just won.
    property int sector
    property bool won

    width: 1000
    height: 1190
    onSectorChanged: flick.restart()

    Art { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 608; height: 326; name: "wheel/stand" }

    Art {
        id: disc
        anchors.centerIn: rim
        width: 870
        height: width
        name: "wheel/disc"

        Repeater {
            model: 12

            WheelSector {
                id: slice

                required property int index

                anchors.horizontalCenter: disc.horizontalCenter
                width: 190
                height: disc.height / 2
                transformOrigin: Item.Bottom
                rotation: 30 * index

                Art {
                    anchors.centerIn: prize
                    visible: wheel.won && wheel.sector === slice.index
                    width: 330
                    height: width
                    name: "decor/glow"
                }

                Digits {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 44
                    text: slice.rewardValueText
                    font.pixelSize: 68
                    font.letterSpacing: 0
                }

                Art { id: prize; anchors.horizontalCenter: parent.horizontalCenter; y: 128; width: 104; height: width; name: slice.icon }
            }
        }
    }

    Art { id: rim; width: 1000; height: width; name: "wheel/frame" }
    Sparkles { anchors.fill: rim; count: 9; size: 80 }

    Art {
        id: pointer
        anchors.horizontalCenter: parent.horizontalCenter
        y: -46
        width: 120
        height: 160
        name: "wheel/pointer"

        transform: Rotation { id: hinge; origin { x: 60; y: 50 } }
    }

    NumberAnimation { id: flick; target: hinge; property: "angle"; from: -20; to: 0; duration: 240; easing.type: Easing.OutBack }
}
