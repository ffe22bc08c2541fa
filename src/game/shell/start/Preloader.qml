pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui
import Game

// The loading screen: the logo over the garden, and five balls that hop above the bar.
View {
    id: preloader

    property real progress
    property real hop

    objectName: "Preloader"
    anchors.fill: parent
    shownAtStart: true

    NumberAnimation on hop {
        running: preloader.visible
        from: 0
        to: 1
        duration: 1300
        loops: Animation.Infinite
    }

    Backdrop { name: "backgrounds/preloader" }

    // The main scene is already under it for its last moments.
    MouseArea { anchors.fill: parent }

    Art {
        anchors.centerIn: logo
        width: 1250
        height: width
        opacity: 0.7
        name: "decor/glow"
    }

    Art {
        id: logo
        anchors.horizontalCenter: parent.horizontalCenter
        y: preloader.height * 0.25 - height / 2
        width: 960
        height: 700
        name: "brand/logo"

        Sparkles { anchors.fill: parent; anchors.topMargin: 240 }
    }

    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: plate.top; bottomMargin: -22 }
        z: 1
        spacing: 14

        Repeater {
            model: [7, 22, 38, 54, 75]

            BallFace {
                id: ball

                required property int index
                required property int modelData
                readonly property real lift: Math.max(0, Math.sin((preloader.hop - index * 0.1) * 2 * Math.PI))

                width: 150
                number: modelData
                transform: Translate { y: -70 * ball.lift }
            }
        }
    }

    Panel {
        id: plate
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: preloader.height * 0.07 }
        width: 940
        height: 270

        ProgressBar {
            objectName: "LoadingBar"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 62
            width: 800
            height: 76
            maximum: 1
            value: preloader.progress
            text: Math.round(preloader.progress * 100) + "%"
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 148
            width: 800
            height: 70
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            term: "PRELOADER_LOADING"
        }
    }
}
