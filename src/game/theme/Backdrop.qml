import QtQuick
import Engine.Ui
import Game

// A picture that fills its parent, whatever the screen's shape.
Art {
    anchors.fill: parent
    name: "backgrounds/garden"
    fit: Art.Cover
}
