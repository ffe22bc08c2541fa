pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui
import Game

ChooseMapPopup {
    id: root

    component Choice: MapItem {
        group: choices
        isOn: root.currentMap === map
        floating: root.floating
        onClicked: root.OnMapToggleClicked(map)
    }

    component Heading: Label {
        width: frame.contentWidth
        height: 64
        font.pixelSize: Theme.buttonSize
    }

    helpPopup: LockedMapsInfoPopupUi { objectName: "LockedMapsInfoPopup" }

    ToggleGroup { id: choices }

    PopupFrame {
        id: frame
        popup: root
        enabled: root.interactable
        term: "CHOOSE_MAP_TITLE"
        cloth: "blue"
        spacing: 22
        onCloseClicked: root.OnButtonClosePressed()

        Heading { term: "DAUBER_CONDITION_WORLD_1" }

        Row {
            spacing: 28

            Choice { map: 1; landscape: "meadow"; term: "MAP_NAME_1" }
            Choice { map: 2; landscape: "seaside"; term: "MAP_NAME_2" }
        }

        Item {
            width: frame.contentWidth
            height: Theme.touchSize

            // Centred over the maps, and a gap clear of the help button.
            Heading {
                objectName: "LandsTitle"
                anchors.centerIn: parent
                width: parent.width - 2 * (help.width + Theme.gap)
                term: "DAUBER_CONDITION_WORLD_2"
            }
            RoundButton { id: help; objectName: "HelpButton"; anchors.right: parent.right; icon: "icons/help"; onClicked: root.OnHelpPressed() }
        }

        Item {
            width: lands.width
            height: lands.height

            Row {
                id: lands
                spacing: 28

                Choice { map: 3; landscape: "autumn"; term: "MAP_NAME_3"; locked: !root.landsOpen }
                Choice { map: 4; landscape: "winter"; term: "MAP_NAME_4"; locked: !root.landsOpen }
            }

            ButtonBase {
                objectName: "LockedLands"
                visible: !root.landsOpen
                anchors.fill: parent
                onClicked: root.OnHelpPressed()

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 14
                    width: 200
                    height: width
                    name: "icons/lock"

                    SequentialAnimation on rotation {
                        running: root.unlocking && !root.landsOpen
                        loops: Animation.Infinite

                        NumberAnimation { to: 14; duration: 70 }
                        NumberAnimation { to: -14; duration: 70 }
                    }
                }

                ProgressBar {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 222
                    width: 560
                    height: 76
                    maximum: root.total
                    value: root.progress
                    text: Math.round(root.progress) + "/" + root.total
                    icon: root.ticketIcon
                }
            }

            Counter {
                objectName: "LandsFullProgress"
                visible: root.landsOpen
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
                height: 96
                icon: root.ticketIcon
                text: root.landsFullProgressText
            }

            Starburst { anchors.centerIn: parent; radius: 460; running: root.unlocking && root.landsOpen }
        }
    }

    Confetti { anchors.fill: parent; running: root.unlocking && root.landsOpen }
}
