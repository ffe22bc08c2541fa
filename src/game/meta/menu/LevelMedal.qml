import QtQuick
import Engine.Ui
import Game

// A level's number on its medal. It swells for a moment when the number changes.
Item {
    id: medal

    property int level

    implicitWidth: 136
    height: width
    onLevelChanged: if (visible) swell.restart()

    Art { anchors.fill: parent; name: "decor/level" }

    Digits {
        anchors.centerIn: parent
        width: medal.width * 0.56
        height: medal.height * 0.5
        text: medal.level
        font.pixelSize: medal.height * 0.42
    }

    SequentialAnimation on scale {
        id: swell
        running: false
        NumberAnimation { to: 1.25; duration: 160; easing.type: Easing.OutQuad }
        NumberAnimation { to: 1; duration: 320; easing.type: Easing.OutBack }
    }
}
