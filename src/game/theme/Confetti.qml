pragma ComponentBehavior: Bound
import QtQuick
import Game

// One shower of paper over its area, each time `running` turns true.
Item {
    id: confetti

    property bool running
    property int count: 48
    property real progress

    visible: shower.running
    onRunningChanged: if (running) shower.restart()

    NumberAnimation { id: shower; target: confetti; property: "progress"; from: 0; to: 1; duration: 3200 }

    Repeater {
        model: shower.running ? confetti.count : 0

        Rectangle {
            required property int index
            readonly property real lag: index * 0.5698 % 1
            readonly property real flutter: confetti.progress * (14 + index % 7) + index

            x: index * 0.7549 % 1 * confetti.width + 36 * Math.sin(flutter / 2)
            y: (confetti.progress * (1.8 + index % 4 * 0.12) - lag * 0.7) * confetti.height - 40
            width: 20 + index % 3 * 5
            height: 6 + 26 * Math.abs(Math.cos(flutter))
            rotation: flutter * (index % 2 ? 24 : -24)
            antialiasing: true
            color: index % 6 < 5 ? Theme.columnColors[index % 6] : Theme.gold
        }
    }
}
