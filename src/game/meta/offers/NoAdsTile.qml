import QtQuick
import Game

// An end to ads, as one of the goods of an offer.
RewardTile {
    id: tile

    icon: "shop/no-ads"

    Title {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
        height: tile.height * 0.27
        term: "MENU_NO_ADS"
        font.pixelSize: tile.width * 0.2
        outlineColor: Theme.outlineOn(tile.color)
    }
}
