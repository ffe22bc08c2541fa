pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui
import Game

HousingView {
    id: view

    // The height of the ad banner at the bottom, while there is one.
    property real bannerHeight

    objectName: "Housing"
    anchors.fill: parent
    roomViews: [firstRoom, secondRoom]
    roomTemplate: HousingRoomUi {}
    gnome: host

    // The menu's buttons lie underneath while it slides away.
    MouseArea { anchors.fill: parent }
    Backdrop { visible: firstRoom.presence < 1 && secondRoom.presence < 1; name: "backgrounds/wood" }

    View { id: firstRoom; objectName: "FirstRoom"; anchors.fill: parent; showDuration: 0.3; hideDuration: 0.45 }
    View { id: secondRoom; objectName: "SecondRoom"; anchors.fill: parent; showDuration: 0.3; hideDuration: 0.45 }

    HousingPreloader {
        visible: view.preloaderActive
        anchors.centerIn: parent
        percent: view.downloadPercent
        retrying: view.downloadRetrying
    }

    HousingGnomeUi {
        id: host
        visible: view.roomShown
        anchors { left: parent.left; leftMargin: -20; bottom: parent.bottom; bottomMargin: 10 + view.bannerHeight }
    }

    RoundButton {
        id: exit
        objectName: "ExitButton"
        x: 30
        y: 36
        color: Theme.red
        icon: "icons/back"
        onClicked: view.OnExitClick()
    }

    ButtonBase {
        id: chestProgress
        objectName: "ChestProgress"
        visible: view.roomShown && view.chestProgressActive
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: exit.verticalCenter }
        width: 680
        height: 150
        scale: pressed ? 0.96 : 1
        onClicked: view.OnChestPressed()

        ProgressBar {
            x: 60
            anchors.verticalCenter: parent.verticalCenter
            width: 456
            height: 76
            icon: "icons/house"
            value: Math.min(view.chestProgress, view.chestGoal)
            maximum: view.chestGoal
            text: view.chestProgress + "/" + view.chestGoal
        }

        Art { anchors.right: parent.right; y: -14; width: 170; height: 160; name: "chests/royal-closed" }
    }

    RoundButton {
        objectName: "HelpButton"
        visible: chestProgress.visible
        anchors { right: parent.right; rightMargin: 30; top: exit.top }
        icon: "icons/help"
        onClicked: view.OnChestPressed()
    }

    RoundButton {
        objectName: "LeftArrow"
        visible: view.roomShown && view.arrowsActive && view.currentRoomIndex > 0
        x: 30
        y: exit.y + 220
        icon: "icons/left"
        onClicked: view.OnLeftArrowClicked()
    }

    RoundButton {
        objectName: "RightArrow"
        visible: view.roomShown && view.arrowsActive
        interactable: view.currentRoomIndex === 0
        anchors { right: parent.right; rightMargin: 30 }
        y: exit.y + 220
        icon: "icons/right"
        onClicked: view.OnRightArrowClicked()
    }
}
