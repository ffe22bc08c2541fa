import QtQuick
import Engine.Ui
import Game

// Marks where the player is: the gnome, standing on the chip with the level's medal.
ButtonBase {
    id: badge

    property alias level: medal.level

    width: 220
    height: 290

    Item {
        width: badge.width
        height: 240
        transformOrigin: Item.Bottom
        scale: badge.pressed ? 0.93 : 1

        Art { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 210; height: 258; name: "gnome/wave" }
        LevelMedal { id: medal; anchors.horizontalCenter: parent.horizontalCenter; y: 196; width: 124 }
    }
}
