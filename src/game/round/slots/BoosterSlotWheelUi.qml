pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui
import Game

// A reel behind a window, over the lamps of its remaining spins and the button that buys one.
BoosterSlotWheel {
    id: wheel

    readonly property var reelIcons: ["key", "coin", "ball", "star", "star-x2", "bingo", "key"]

    width: 272
    height: 490
    onRevealed: land.restart()

    Slab {
        width: wheel.width
        height: 346
        color: wheel.icon && !wheel.spinning ? Theme.gold : Theme.red
        radius: 48
        depth: 10
        gloss: 0.5

        Slab {
            id: window
            x: 20
            y: 20
            width: parent.width - 40
            height: 246
            color: "#fffaee"
            radius: 34
            relief: -0.4

            Art { anchors.fill: parent; visible: wheel.icon !== "" && !wheel.spinning; name: "decor/rays" }

            Art {
                id: result
                anchors.centerIn: parent
                visible: !wheel.spinning
                width: wheel.icon ? 190 : 150
                height: width
                name: wheel.icon || "items/unknown"
            }

            Item {
                anchors { fill: parent; margins: 6 }
                visible: wheel.spinning
                clip: true

                Column {
                    id: reel
                    anchors.horizontalCenter: parent.horizontalCenter

                    Repeater {
                        model: wheel.reelIcons.concat("coin")
                        Art { required property string modelData; width: 170; height: 180; name: "items/" + modelData }
                    }

                    NumberAnimation on y { running: wheel.spinning; from: -6 * 180; to: 0; duration: 520; loops: Animation.Infinite }
                }
            }
        }

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; top: window.bottom; topMargin: 14 }
            spacing: 20

            Repeater {
                model: 3

                Slab {
                    required property int index
                    readonly property bool lit: index < wheel.spinsLeft

                    width: 42
                    height: width
                    radius: width / 2
                    scale: lit ? 1 : 0.6
                    color: lit ? "#8ef05a" : Theme.ink
                    outline: 3
                    gloss: lit ? 1 : 0
                }
            }
        }
    }

    Button {
        objectName: "Spin"
        anchors.bottom: parent.bottom
        visible: !wheel.spinning && wheel.spinsLeft > 0
        width: wheel.width
        height: 130
        color: Theme.orange
        icon: "icons/refresh"
        textSize: 52
        price: wheel.price
        onClicked: wheel.OnButtonSpinPressed()
    }

    Art {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        visible: !wheel.spinning && wheel.spinsLeft === 0
        width: 104
        height: width
        name: "icons/done"
    }

    NumberAnimation { id: land; target: result; property: "scale"; from: 1.6; to: 1; duration: 450; easing.type: Easing.OutBounce }
}
