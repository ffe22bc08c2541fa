pragma ComponentBehavior: Bound

import QtQuick
import Game

// The game's speed in words and as a row of pips, between a minus and a plus.
Item {
    id: stepper

    required property OptionsPopup options

    width: 490
    height: minus.height

    RoundButton {
        id: minus
        objectName: "SpeedMinusButton"
        icon: "icons/minus"
        interactable: stepper.options.gameSpeed > 1
        onClicked: stepper.options.OnGameSpeedMinusPressed()
    }

    Label {
        anchors { left: minus.right; right: plus.left; margins: 8 }
        y: 10
        // One line, so that a long name shrinks rather than runs into the pips.
        height: 64
        font.pixelSize: 40
        term: "OPTIONS_WINDOW_GAME_SPEED_" + stepper.options.gameSpeed
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90
        spacing: 8

        Repeater {
            model: stepper.options.maxGameSpeed

            Slab {
                required property int index

                width: 34
                height: 22
                color: index < stepper.options.gameSpeed ? Theme.green : Theme.paper
                outline: 2
            }
        }
    }

    RoundButton {
        id: plus
        objectName: "SpeedPlusButton"
        anchors.right: parent.right
        icon: "icons/plus"
        interactable: stepper.options.gameSpeed < stepper.options.maxGameSpeed
        onClicked: stepper.options.OnGameSpeedPlusPressed()
    }
}
