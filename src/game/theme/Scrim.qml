import QtQuick
import Game

// Dims whatever lies behind its parent.
Rectangle {
    anchors.fill: parent
    color: Theme.scrim
}
