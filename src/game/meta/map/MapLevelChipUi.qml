import QtQuick
import Engine.Ui
import Game

MapLevelChip {
    id: chip

    z: current ? 2 : infoText ? 1 : 0

    Art {
        anchors.centerIn: parent
        name: chip.locked ? "map/chip-locked" : chip.current ? "map/chip-current" : "map/chip-done"
    }

    Art {
        id: prize
        objectName: "LevelDauber_" + chip.level
        visible: chip.locked && chip.dauber !== ""
        x: (chip.dauberOnRight ? 142 : -142) - width / 2
        y: -height / 2
        width: 124
        height: width
        name: chip.dauber

        SequentialAnimation on turn {
            running: prize.visible
            loops: Animation.Infinite

            NumberAnimation { from: 12; to: -12; duration: 850; easing.type: Easing.InOutSine }
            NumberAnimation { to: 12; duration: 850; easing.type: Easing.InOutSine }
        }
    }

    Item {
        id: sign

        // The menu's buttons lie over both edges of the map.
        readonly property real margin: 210
        readonly property real mapWidth: chip.parent ? chip.parent.width : 0

        visible: chip.infoText !== ""
        x: Math.max(margin, Math.min(chip.x - plate.width / 2, mapWidth - margin - plate.width)) - chip.x
        y: -140

        Rectangle { x: Math.max(20, Math.min(-sign.x - width / 2, plate.width - 56)); y: 58; width: 36; height: width; rotation: 45; radius: 6; antialiasing: true; color: Theme.softInk }
        Slab { id: plate; width: points.x + points.width + 26; height: 84; color: Theme.paper; depth: 8; outline: 5 }
        Art { x: 12; y: 6; width: 64; height: width; name: "items/bingo" }

        Digits {
            id: points
            x: 82
            height: 76
            text: chip.infoText
            color: Theme.ink
            outlineColor: "transparent"
            font.pixelSize: Theme.bodySize
        }
    }

    MapLevelBadge {
        objectName: "CurrentLevelChip"
        visible: chip.current
        x: chip.badgeShift.x - width / 2
        y: chip.badgeShift.y - 230
        level: chip.level
        onClicked: chip.OnPressed()
    }
}
