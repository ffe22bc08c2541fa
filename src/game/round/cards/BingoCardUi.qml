pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui
import Game

BingoCard {
    id: card

    // Its place on the table, which gives it its colour.
    property int seat

    width: 1000
    height: 1160
    visible: presence > 0
    opacity: Math.min(1, presence * 2)
    transform: Translate { y: (1 - card.presence) * 260 }
    bingoAnimRoot: celebration

    Art { anchors.fill: parent; name: "card/" + ["blue", "green", "purple", "orange"][card.seat] }

    Repeater {
        model: 25

        BingoCardCellUi {
            required property int index

            x: 40 + Math.floor(index / 5) * width
            y: 170 + index % 5 * height
            dauberValue: card.dauberValue
            dauber: card.dauber
        }
    }

    Item { id: celebration; z: 2; anchors.fill: parent }
}
