pragma ComponentBehavior: Bound

import QtQuick
import Engine.Ui
import Game

MapButton {
    id: lands

    // Where the tickets appear, measured from the counter. The button stands at the right edge of the screen.
    readonly property point source: Qt.point(-400, -300)

    width: button.width
    height: button.height
    onTicketArrived: bump.restart()
    onUnlocked: burst.running = true

    FeatureButton {
        id: button
        objectName: "LandsButton"
        locked: lands.dimmed
        icon: "icons/map"
        text: lands.open ? Tr.text("LANDS_TITLE") : ""
        onPressedDown: lands.OnPressed()
    }

    Slab {
        id: counter
        objectName: "LandsCounter"
        visible: !lands.open
        x: 8
        y: 138
        width: 162
        height: 60
        color: Theme.paper
        depth: 5

        Art { x: -16; y: -8; width: 72; height: width; name: lands.ticketIcon }

        Digits {
            anchors { fill: parent; leftMargin: 54; rightMargin: 14; bottomMargin: 5 }
            text: lands.ticketsCount
            color: Theme.ink
            outlineColor: "transparent"
            font.pixelSize: 42
        }

        Bump { id: bump; item: counter }
    }

    Item {
        visible: lands.income > 0
        x: counter.x + 20
        y: counter.y + 28

        Repeater {
            model: 5

            // Each pops up in a fan, hovers, and then darts to the counter.
            Art {
                required property int index
                readonly property real progress: lands.flights[index] ?? 0
                readonly property real away: 1 - Math.pow(Math.max(0, progress - 0.5) * 2, 2)

                visible: progress > 0 && progress < 1
                x: (lands.source.x + 90 * Math.sin(index * 2.5)) * away - width / 2
                y: (lands.source.y + 60 * Math.cos(index * 2.5)) * away - height / 2
                width: 140
                height: width
                scale: Math.min(1, progress * 6) * (0.5 + 0.5 * away)
                name: lands.ticketIcon
            }
        }

        Digits { x: lands.source.x - width / 2; y: lands.source.y + 110; text: "+" + lands.income; font.pixelSize: 96 }
    }

    Starburst { id: burst; anchors.centerIn: parent; radius: 210; onFinished: running = false }
}
