import QtQuick
import Game

// The player's coins, and one other thing that they hold, at the head of a popup that hands out goods.
Row {
    property alias otherIcon: other.icon
    readonly property alias coins: coins
    readonly property alias other: other

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 50

    CurrencyWidgetUi { id: coins; objectName: "WalletCoins"; width: 340 }
    CurrencyWidgetUi { id: other; objectName: "WalletOther"; icon: "items/skip" }
}
