import QtQuick
import Engine.Ui
import Game

WheelPopup {
    id: root

    wheel: fortune.disc
    spinButton: paid

    Backdrop { name: "backgrounds/dusk" }

    Item {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -50
        width: 1080
        height: 1720
        scale: 0.85 + 0.15 * root.presence

        Art { anchors.horizontalCenter: parent.horizontalCenter; y: 90; width: 1400; height: width; name: "decor/rays" }

        // Makes way for the counters of the popup that pays the prize.
        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 790
            height: 180
            opacity: root.won ? 0 : 1
            cloth: "purple"
            term: "WHEEL_TITLE"

            Behavior on opacity { NumberAnimation { duration: 400 } }
        }

        RoundButton {
            objectName: "Help"
            x: 18
            y: 30
            icon: "icons/help"
            visible: !root.won
            interactable: !root.spinning
            onClicked: root.OnHintButtonPressed()
        }

        CloseButton {
            objectName: "CloseButton"
            x: parent.width - width - 18
            y: 30
            visible: root.paidSpinOffered
            onClicked: root.HidePopup()
        }

        FortuneWheel { id: fortune; anchors.horizontalCenter: parent.horizontalCenter; y: 290; sector: root.sector; won: root.won }
        Gnome { x: 0; y: 1170; width: 270; pose: root.won ? "cheer" : root.spinning ? "think" : "point" }

        Item {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 680
            height: 180

            Button {
                objectName: "FreeSpin"
                anchors.fill: parent
                visible: root.freeSpinOffered
                term: "WHEEL_SPIN_FREE"
                textSize: 72
                onClicked: root.OnFreeSpinButtonPressed()
            }

            RewardButtonUi {
                id: paid
                objectName: "Spin"
                anchors.fill: parent
                visible: root.paidSpinOffered
                term: "WHEEL_SPIN"
                textSize: 72
                location: "Wheel spin reward"
                mayBeFree: false
            }
        }
    }
}
