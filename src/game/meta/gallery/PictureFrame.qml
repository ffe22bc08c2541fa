import QtQuick
import Game

// A gilded frame around its children, which get the proportions of a gallery picture.
Slab {
    id: frame

    default property alias content: canvas.data

    width: 1040
    height: canvas.height + 2 * canvas.y + depth
    color: Theme.gold
    radius: 30
    depth: 14
    outline: 5
    relief: 0.8

    Slab { anchors { fill: canvas; margins: -10 } color: Theme.wood; radius: 10; outline: 3; relief: -0.8 }

    Rectangle {
        id: canvas
        x: 40
        y: 40
        width: frame.width - 2 * x
        height: width * 5 / 8
        color: Theme.sand
    }
}
