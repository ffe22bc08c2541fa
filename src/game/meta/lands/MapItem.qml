import QtQuick
import Engine.Ui
import Game

// A map to choose: a window onto its landscape, over its name and its number of cards.
ToggleBase {
    id: item

    required property int map
    required property string landscape
    property alias term: name.term
    property bool floating
    property bool locked

    objectName: "MapChoice_" + map
    width: 386
    height: 440
    interactable: !locked

    ButtonFace {
        id: face
        button: item
        color: item.isOn ? Theme.gold : Theme.blue
        radius: 40

        Item {
            id: window
            x: 22
            y: 22
            width: item.width - 2 * x
            height: 290
            clip: true

            Art {
                id: preview
                y: -20
                width: window.width
                height: width * implicitHeight / implicitWidth
                name: "map/" + item.landscape + "/preview"
                tint: item.locked ? "#70281a3c" : "transparent"

                SequentialAnimation {
                    running: item.floating && !item.locked
                    loops: Animation.Infinite

                    NumberAnimation { target: preview; property: "y"; to: -520; duration: 8000; easing.type: Easing.InOutSine }
                    NumberAnimation { target: preview; property: "y"; to: -20; duration: 8000; easing.type: Easing.InOutSine }
                }
            }
        }

        Rectangle {
            anchors { fill: window; margins: -6 }
            color: "transparent"
            radius: 22
            border { width: 9; color: face.outlineColor }
        }

        Title { id: name; x: 16; y: 320; width: item.width - 2 * x; height: 58; font.pixelSize: Theme.bodySize; outlineColor: face.outlineColor }

        Title {
            x: 16
            y: 372
            width: name.width
            height: 46
            term: item.map % 2 ? "2_CARDS_MODE_TITLE" : "4_CARDS_MODE_TITLE"
            font.pixelSize: Theme.smallSize
            outlineColor: face.outlineColor
        }
    }

    Art { visible: item.isOn; x: item.width - 88; y: -16; width: 104; height: width; name: "icons/done" }
}
