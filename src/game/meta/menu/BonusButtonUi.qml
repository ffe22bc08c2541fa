import QtQuick
import Game

BonusButton {
    id: bonus

    signal clicked

    visible: offered
    width: button.width
    height: button.height

    FeatureButton {
        id: button
        objectName: bonus.wheel ? "WheelButton" : "DailyBonusButton"
        color: Theme.green
        icon: bonus.wheel ? "icons/wheel" : "chests/wood-closed"
        term: bonus.wheel ? "MENU_WHEEL" : "MENU_DAILY_BONUS"
        onClicked: bonus.clicked()

        Badge { objectName: "BonusNotifier"; visible: bonus.notifierShown; x: 116; y: -10; text: "!" }

        SequentialAnimation on rotation {
            running: bonus.animated && bonus.visible
            loops: Animation.Infinite
            alwaysRunToEnd: true
            NumberAnimation { to: -9; duration: 90 }
            NumberAnimation { to: 8; duration: 150 }
            NumberAnimation { to: -5; duration: 130 }
            NumberAnimation { to: 0; duration: 110 }
            PauseAnimation { duration: 2600 }
        }
    }
}
