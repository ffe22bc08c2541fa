pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui

// One flash and a ring of stars flying out from its position, each time `running` turns true.
Item {
    id: burst

    property bool running
    property real radius: 240
    property real progress

    signal finished

    onRunningChanged: if (running) flight.restart()

    NumberAnimation {
        id: flight
        target: burst
        property: "progress"
        from: 0
        to: 1
        duration: 1100
        easing.type: Easing.OutCubic
        onFinished: burst.finished()
    }

    Art {
        visible: flight.running
        anchors.centerIn: parent
        width: 2 * burst.radius
        height: width
        name: "decor/glow"
        scale: 0.4 + burst.progress
        opacity: 1 - burst.progress
    }

    Repeater {
        model: flight.running ? 14 : 0

        Art {
            required property int index
            readonly property real reach: burst.radius * burst.progress * (index % 2 ? 0.7 : 1)

            x: reach * Math.cos(index * Math.PI / 7) - width / 2
            y: reach * Math.sin(index * Math.PI / 7) - height / 2
            width: 72
            height: width
            name: index % 2 ? "decor/sparkle" : "items/star"
            rotation: 140 * burst.progress
            scale: Math.min(1, 6 * (1 - burst.progress))
        }
    }
}
