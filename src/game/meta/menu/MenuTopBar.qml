import QtQuick
import Engine.Ui
import Game

// The player's level, points and coins, and the way to the settings.
Item {
    id: bar

    required property MainMenuController controller
    readonly property alias coinsWidget: coins
    readonly property alias levelBar: points

    height: 160

    Slab {
        anchors { fill: parent; topMargin: -60; leftMargin: -60; rightMargin: -60 }
        color: Theme.wood
        radius: 0
        depth: 12

        MouseArea { anchors.fill: parent }
    }

    ButtonBase {
        objectName: "LevelButton"
        x: 14
        y: 6
        width: Math.min(coins.x - x - 20, 700)
        height: 136
        scale: pressed ? 0.97 : 1
        onClicked: bar.controller.ShowLevelUpInfoPopup()

        BingoPointsProgressControllerUi {
            id: points
            anchors { left: medal.right; leftMargin: 56; right: parent.right; verticalCenter: parent.verticalCenter }
        }

        LevelMedal {
            id: medal
            width: parent.height
            level: bar.controller.userLevel
        }
    }

    CurrencyWidgetUi {
        id: coins
        objectName: "MenuCoins"
        anchors { right: settings.left; rightMargin: 18 }
        y: 14
        plus: bar.controller.coinsForSale
        onClicked: bar.controller.OnCoinsWidgetButtonPressed()

        CurrencyUi { widget: coins }
    }

    RoundButton {
        id: settings
        objectName: "SettingsButton"
        x: bar.width - width - 18
        y: 12
        icon: "icons/settings"
        onClicked: bar.controller.OnSettingsClick(false)
    }
}
