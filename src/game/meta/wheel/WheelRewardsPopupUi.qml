import QtQuick
import Engine.Ui
import Game

WheelRewardsPopup {
    id: root

    coinsWidget: counters.coins
    bingoPointsWidget: counters.points
    rewardRect: prize

    RewardFrame {
        id: frame
        popup: root
        panelWidth: 880
        term: "WHEEL_WON"
        festive: true

        Item {
            width: frame.contentWidth
            height: 500

            Glow { anchors.centerIn: prize; width: 680 }

            Art {
                id: prize
                anchors.horizontalCenter: parent.horizontalCenter
                y: 30
                width: 320
                height: width
                name: root.icon

                NumberAnimation on scale { running: prize.visible; from: 0; to: 1; duration: 1000; easing.type: Easing.OutElastic; easing.period: 0.5 }
            }

            Sparkles { anchors { fill: prize; margins: -60 } }

            Digits {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                text: root.countText
                color: Theme.gold
                font.pixelSize: Theme.hugeSize
            }
        }

        Button {
            objectName: "SpinAgain"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.spinOffered
            width: 640
            color: Theme.purple
            icon: root.skips > 0 ? "items/skip" : "icons/video"
            term: "WHEEL_SPIN_AGAIN"
            interactable: !root.busy
            onClicked: root.OnSpinButtonPressed()

            Badge { visible: root.skips > 0; x: -14; y: -18; text: root.skips }
        }

        Button {
            objectName: "Take"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 640
            color: root.spinOffered ? Theme.blue : Theme.green
            term: "BTN_TAKE"
            interactable: !root.busy
            onClicked: root.OnTakeButtonPressed()
        }
    }

    PrizeCounters { id: counters }
}
