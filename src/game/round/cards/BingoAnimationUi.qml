pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui
import Game

// Five balls spell the word on a ribbon. In the four variants they pop up, drop, roll in and spiral in.
BingoAnimation {
    id: animation

    // How far the stretch of the animation between two of its moments has got.
    function during(from: real, to: real): real {
        return Math.max(0, Math.min(1, (progress - from) / (to - from)));
    }

    function overshoot(share: real): real {
        const rest = share - 1;
        return 1 + rest * rest * (3.4 * rest + 2.4);
    }

    objectName: "BingoAnimation"
    width: 1000
    height: 300
    visible: false
    opacity: 1 - during(0.86, 1)

    Repeater {
        model: 10

        Art {
            required property int index
            readonly property real flown: 1 - Math.pow(1 - animation.during(0.05, 0.8), 3)
            readonly property real angle: index * 0.628 + animation.animInd
            readonly property real reach: flown * (index % 2 ? 470 : 350)

            x: 500 + reach * Math.cos(angle) - width / 2
            y: 150 + reach * Math.sin(angle) - height / 2
            width: index % 2 ? 120 : 150
            height: width
            name: index % 2 ? "items/star" : "decor/sparkle"
            opacity: 1 - animation.during(0.5, 0.8)
        }
    }

    Art {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 50
        width: 1100
        height: 250
        fit: Art.Stretch
        name: "decor/ribbon-" + ["red", "purple", "green", "blue"][animation.animInd]
        scale: animation.overshoot(animation.during(0, 0.16))
    }

    Repeater {
        model: 5

        Art {
            required property int index
            readonly property real arrival: animation.during(index * 0.045, 0.22 + index * 0.045)
            readonly property real away: 1 - animation.overshoot(arrival)
            readonly property real hop: Math.sin(Math.PI * animation.during(0.45 + index * 0.05, 0.62 + index * 0.05))
            readonly property point start: [Qt.point(0, 0), Qt.point(0, -480), Qt.point(760 - index * 190, 0),
                                            Qt.point(380 * Math.cos(index * 1.26), 380 * Math.sin(index * 1.26))][animation.animInd]

            x: 12 + index * 190 + away * start.x
            y: 20 + away * start.y - hop * 60
            width: 216
            height: width
            visible: arrival > 0
            name: "balls/" + "bingo"[index] + "-letter"
            scale: animation.animInd % 3 === 0 ? 1 - away : 1
            rotation: animation.animInd >= 2 ? away * 360 : 0
        }
    }
}
