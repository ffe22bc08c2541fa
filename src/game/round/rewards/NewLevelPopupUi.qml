import QtQuick
import Engine.Ui
import Game

NewLevelPopup {
    id: root

    coinsWidget: counter
    coinsReward: coins
    cleverReward: charms
    puzzleReward: puzzle
    buttonDouble: twice

    RewardFrame {
        id: frame
        popup: root
        term: "LEVEL_UP_TITLE"
        cloth: "green"
        festive: true

        Item {
            width: frame.contentWidth
            height: 440

            Glow { anchors.centerIn: ball; width: 660 }
            Gnome { x: -20; y: 90; width: 284; pose: "cheer" }

            LevelBall {
                id: ball
                anchors.centerIn: parent
                level: root.level
                color: root.levelColor

                NumberAnimation on scale { running: ball.visible; from: 0; to: 1; duration: 1100; easing.type: Easing.OutElastic; easing.period: 0.5 }
            }

            Sparkles { anchors { fill: ball; margins: -50 } }
            DoubledStamp { x: 610; y: 190; stamped: root.doubled }
        }

        Label {
            width: frame.contentWidth
            term: root.dauberIcon ? "LEVEL_UP_DAUBER" : "LEVEL_UP_TEXT"
            args: [root.level]
        }

        Well {
            width: frame.contentWidth
            height: 310

            Row {
                anchors.centerIn: parent
                spacing: 24

                RewardItemViewUi { id: coins; objectName: "WonCoins"; visible: false; icon: "items/coin"; golden: root.doubled; turn: 2 }
                RewardItemViewUi { id: charms; visible: false; icon: "items/clover"; golden: root.doubled; turn: 3 }
                RewardItemViewUi { id: puzzle; objectName: "WonPieces"; visible: false; icon: "items/puzzle"; golden: root.doubled; turn: 3 }

                RewardTile {
                    id: dauber
                    objectName: "WonDauber"
                    visible: root.dauberIcon !== ""
                    color: Theme.purple

                    Art {
                        anchors { fill: parent; margins: 20 }
                        name: root.dauberIcon

                        SequentialAnimation on rotation {
                            running: dauber.visible
                            loops: Animation.Infinite
                            NumberAnimation { from: 5; to: -5; duration: 850; easing.type: Easing.InOutSine }
                            NumberAnimation { from: -5; to: 5; duration: 850; easing.type: Easing.InOutSine }
                        }
                    }
                }
            }
        }

        RewardButtonUi {
            id: twice
            objectName: "Double"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 640
            term: "REWARD_DOUBLE"
            location: "Level up double"
            interactable: !root.closing
        }

        Button {
            objectName: "Take"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 640
            color: twice.visible ? Theme.blue : Theme.green
            term: "BTN_TAKE"
            interactable: twice.available
            onClicked: root.OnButtonClosePressed()
        }
    }

    // Over the menu's own counter, so that the coins land where the player will look for them.
    CurrencyWidgetUi {
        id: counter
        objectName: "Coins"
        anchors { right: parent.right; rightMargin: 18 + Theme.touchSize + 18 }
        y: 14
        // As wide as the menu's, which has a button for more.
        width: 350
    }
}
