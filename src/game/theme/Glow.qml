import QtQuick
import Engine.Ui
import Game

// Slowly turning rays, to put behind a prize.
Art {
    id: glow

    width: 600
    height: width
    name: "decor/rays"

    RotationAnimation on rotation {
        running: glow.visible
        from: 0
        to: 360
        duration: 24000
        loops: Animation.Infinite
    }
}
