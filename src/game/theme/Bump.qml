import QtQuick

// Swells an item for a moment, as when something lands in it. Start it with `restart()`.
SequentialAnimation {
    id: bump

    required property Item item

    NumberAnimation { target: bump.item; property: "scale"; to: 1.2; duration: 70 }
    NumberAnimation { target: bump.item; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
}
