import QtQuick
import Engine.Ui
import Game

SkipButton {
    id: skip

    signal clicked

    width: 284
    height: 260
    scale: 0.6 + 0.4 * presence

    Glow { visible: skip.glowing; anchors.centerIn: parent; width: 460 }

    ButtonBase {
        id: button
        objectName: "SkipButton"
        anchors.fill: parent
        interactable: skip.interactable
        onClicked: skip.clicked()

        ButtonFace {
            id: face
            button: button
            color: Theme.green
            radius: 56

            Title {
                x: 12
                y: 10
                width: parent.width - 24
                height: 92
                term: "ROUND_SKIP"
                font.pixelSize: 66
                outlineColor: face.outlineColor
            }

            Slab {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 100
                width: 136
                height: width
                color: Theme.paper
                relief: 0

                TimerRing {
                    anchors { fill: parent; margins: 7 }
                    // In steps, so that it is not drawn anew in every frame.
                    fraction: Math.ceil(skip.fraction * 240) / 240
                    thickness: 13
                    color: skip.seconds > 10 ? Theme.orange : Theme.red
                }

                Digits {
                    anchors.fill: parent
                    text: skip.seconds
                    color: Theme.ink
                    outlineColor: "transparent"
                    font.pixelSize: 60
                }
            }
        }
    }
}
