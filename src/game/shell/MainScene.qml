import QtQuick
import Game

// Scene 1: the menu, the round and everything else that lasts for the rest of the run.
Item {
    objectName: "MainScene"

    // Controllers without looks
    BallColors { colors: Theme.columnColors }
    Currency {}
    NotificationsManager {}
    ShopController {}

    // Screens, from back to front. Popups are drawn over all of them.
    Backdrop { id: background }
    GameControllerUi { anchors.fill: parent; backgroundView: background }
    MainMenuControllerUi { anchors.fill: parent; backgroundView: background }
}
