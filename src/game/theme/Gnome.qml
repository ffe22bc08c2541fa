import QtQuick
import Engine.Ui
import Game

// The host. He blinks while idle, and hops when he takes a new pose.
Item {
    id: gnome

    // "idle", "talk", "wave", "point", "cheer", "think" or "sad".
    property string pose: "idle"
    // Faces left instead of right.
    property bool mirrored
    property bool blinking

    implicitWidth: 520
    implicitHeight: width * 640 / 520
    onPoseChanged: if (visible) hop.restart()

    Art {
        id: figure
        width: gnome.width
        height: gnome.height
        name: "gnome/" + (gnome.pose === "idle" && gnome.blinking ? "blink" : gnome.pose)
        transform: Scale { origin.x: gnome.width / 2; xScale: gnome.mirrored ? -1 : 1 }
    }

    SequentialAnimation {
        id: hop
        NumberAnimation { target: figure; property: "y"; to: -gnome.height * 0.04; duration: 110; easing.type: Easing.OutQuad }
        NumberAnimation { target: figure; property: "y"; to: 0; duration: 130; easing.type: Easing.InQuad }
    }

    Timer {
        running: gnome.visible && gnome.pose === "idle"
        repeat: true
        interval: gnome.blinking ? 140 : 3400
        onTriggered: gnome.blinking = !gnome.blinking
    }
}
