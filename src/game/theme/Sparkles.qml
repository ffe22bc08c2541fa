pragma ComponentBehavior: Bound
import QtQuick
import Engine.Ui
import Game

// Glints that come and go all over its area.
Item {
    id: sparkles

    property int count: 7
    property int size: 64
    property real phase

    NumberAnimation on phase {
        running: sparkles.visible
        from: 0
        to: 1
        duration: 2200
        loops: Animation.Infinite
    }

    Repeater {
        model: sparkles.count

        Art {
            required property int index

            // Irrational steps spread any number of them evenly.
            x: (0.2 + index * 0.7549) % 1 * sparkles.width - width / 2
            y: (0.1 + index * 0.5698) % 1 * sparkles.height - height / 2
            width: sparkles.size
            height: width
            name: "decor/sparkle"
            scale: Math.max(0, Math.sin((sparkles.phase + index * 0.382) * 2 * Math.PI))
        }
    }
}
