import QtQuick
import Engine.Ui
import Game

// What the gnome says. It grows to hold its text; the tail hangs below it.
Slab {
    id: bubble

    property alias term: words.term
    property alias args: words.args
    property alias text: words.text
    // Where the tail is, from 0 (left) to 1 (right). It leans towards the nearer side.
    property real tailAt: 0.2

    implicitWidth: 640
    implicitHeight: Math.max(150, words.implicitHeight + 76)
    color: "#fffaee"
    radius: 56
    relief: 0

    Art {
        x: 56 + (bubble.width - 112 - width) * bubble.tailAt
        y: bubble.height - 8
        name: bubble.tailAt <= 0.5 ? "decor/tail-left" : "decor/tail-right"
    }

    Label {
        id: words
        anchors.centerIn: parent
        width: bubble.width - 80
    }
}
