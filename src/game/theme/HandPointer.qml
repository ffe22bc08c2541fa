import QtQuick
import Engine.Ui
import Game

// A tapping hand. Its fingertip is at the item's position.
Item {
    id: pointer

    property real lift

    SequentialAnimation on lift {
        running: pointer.visible
        loops: Animation.Infinite
        NumberAnimation { to: 34; duration: 480; easing.type: Easing.OutSine }
        NumberAnimation { to: 0; duration: 320; easing.type: Easing.InSine }
    }

    Art {
        x: -width * 0.41 + pointer.lift / 2
        y: pointer.lift - 8
        width: 190
        height: width
        name: "icons/hand"
    }
}
