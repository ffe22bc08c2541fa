import QtQuick
import Engine.Ui
import Game

// A chest that fidgets until it is opened. The chest itself can be pressed as well as its button.
LockedChest {
    id: chest

    // "wood", "blue" or "royal".
    property string kind: "wood"
    // Its place in the row, so that the chests fidget one after another.
    property int turn
    // What the button shows when the chest costs neither a video nor a skip.
    property string freeIcon
    property string freeTerm

    // Moved by the timelines, from 0 to 1.
    property real lid
    property real rise

    signal pressed

    objectName: "Chest"
    width: 280
    height: 690
    animator: player
    prizeItem: picture

    Art {
        anchors.centerIn: prize
        visible: prize.visible
        width: 400
        height: width
        scale: chest.rise
        name: "decor/rays"
    }

    ButtonBase {
        id: body
        x: -15
        y: 220
        width: 310
        height: 290
        transformOrigin: Item.Bottom
        enabled: chest.openButtonVisible
        interactable: chest.openButtonInteractable
        onClicked: chest.pressed()

        Art { anchors.fill: parent; name: "chests/" + chest.kind + (chest.lid > 0.5 ? "-open" : "-closed") }
    }

    Art {
        id: arrow
        anchors.horizontalCenter: parent.horizontalCenter
        visible: player.current === "Idle" && chest.openButtonInteractable
        width: 130
        height: width
        name: "items/unknown"

        SequentialAnimation on y {
            running: arrow.visible
            loops: Animation.Infinite
            NumberAnimation { from: 110; to: 80; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { from: 80; to: 110; duration: 700; easing.type: Easing.InOutSine }
        }
    }

    Item {
        id: prize
        objectName: "Prize"
        visible: chest.rise > 0
        y: 230 * (1 - chest.rise)
        width: chest.width
        height: 240
        scale: chest.rise

        Art { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 10; width: 170; height: width; name: chest.prizeIcon }

        Digits {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: "+" + chest.rewardValueText
            font.pixelSize: 80
        }

        Sparkles { anchors.fill: parent; count: 4 }
    }

    Button {
        id: open
        objectName: "Open"
        anchors.bottom: parent.bottom
        visible: chest.openButtonVisible
        width: chest.width
        height: 130
        color: chest.forAd || chest.forSkip ? Theme.purple : Theme.green
        term: chest.forAd || chest.forSkip ? "CHEST_OPEN" : chest.freeTerm
        textSize: 46
        interactable: chest.openButtonInteractable
        onClicked: chest.pressed()

        // The price sits on the edge, since the caption needs the whole face in most languages.
        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -56
            width: 92
            height: width
            name: chest.forAd ? "icons/video" : chest.forSkip ? "items/skip" : chest.freeIcon

            Badge { visible: chest.forSkip; x: 70; y: -4; text: chest.skipsCount }
        }
    }

    Art {
        anchors.centerIn: open
        visible: chest.lid > 0.5 && !open.visible
        width: 96
        height: width
        name: "icons/done"
    }

    TimelinePlayer {
        id: player
        autoPlay: "Idle"

        Timeline {
            name: "Idle"
            duration: 2.4
            loops: true
            Track {
                readonly property real start: chest.turn * 0.4

                target: body
                property: "rotation"
                times: [start + 0.1, start + 0.2, start + 0.3, start + 0.4, start + 0.5]
                values: [0, -5, 5, -3, 0]
            }
        }

        Timeline {
            name: "Open"
            duration: 0.6
            Track { target: body; property: "rotation"; times: [0, 0.05, 0.1, 0.16]; values: [0, -7, 7, 0] }
            Track { target: body; property: "scale"; times: [0, 0.16, 0.28, 0.5]; values: [1, 0.86, 1.16, 1] }
            Track { target: chest; property: "lid"; times: [0.16, 0.18]; values: [0, 1] }
            Track { target: chest; property: "rise"; times: [0.18, 0.5]; values: [0, 1]; ease: Easing.OutBack }
        }

        Timeline {
            name: "Hide"
            duration: 0.7
            next: "Idle"
            Track { target: chest; property: "rise"; times: [0, 0.25]; values: [1, 0] }
            Track { target: body; property: "scale"; times: [0, 0.3, 0.55, 0.7]; values: [1, 0, 1.1, 1] }
            Track { target: chest; property: "lid"; times: [0.28, 0.3]; values: [1, 0] }
        }

        Timeline {
            name: "Stop"
            duration: 0.3
            Track { target: body; property: "rotation"; values: [0, 0] }
            Track { target: body; property: "opacity"; values: [1, 0.45] }
        }

        Timeline {
            name: "Opened"
            duration: 0.3
            Track { target: chest; property: "lid"; values: [1, 1] }
            Track { target: body; property: "scale"; values: [0, 1]; ease: Easing.OutBack }
        }
    }
}
