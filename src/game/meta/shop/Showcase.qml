import QtQuick
import Engine.Ui
import Game

// A lit window for goods on offer.
Card {
    id: showcase

    color: "#8a63d6"
    radius: 52

    Art { anchors.centerIn: parent; width: showcase.height - 24; height: width; name: "decor/rays" }
    Sparkles { anchors { fill: parent; margins: 50 } }
}
