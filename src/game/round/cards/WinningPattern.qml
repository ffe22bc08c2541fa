pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui
import Game

// A small card that shows one way to a bingo, over its name.
Item {
    id: pattern

    property alias term: caption.term
    // Counted row by row.
    property var cells: []

    width: 340
    height: 464

    Art { width: 340; height: 394; name: "card/blue" }

    Repeater {
        model: pattern.cells

        Art {
            required property int modelData

            x: 14 + modelData % 5 * 62.6
            y: 58 + Math.floor(modelData / 5) * 62.6
            width: 61
            height: width
            name: "card/bingo"
        }
    }

    Label { id: caption; y: 398; width: pattern.width; height: 64 }
}
