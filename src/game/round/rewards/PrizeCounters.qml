import QtQuick
import Game

// The player's points and coins, at the top of a popup that pays prizes.
Item {
    readonly property alias coins: coins
    readonly property alias points: points

    anchors.horizontalCenter: parent.horizontalCenter
    y: 24
    width: 980
    height: Theme.touchSize

    BingoPointsWidgetUi { id: points; objectName: "Points" }
    CurrencyWidgetUi { id: coins; objectName: "Coins"; anchors.right: parent.right; width: 320 }
}
