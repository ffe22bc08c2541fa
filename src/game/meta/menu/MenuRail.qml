import QtQuick

// A column of the menu's buttons. It shrinks when they need more than its `room`.
Column {
    required property real room

    width: 170
    spacing: 46
    transformOrigin: Item.Top
    scale: Math.min(1, (room - spacing) / Math.max(1, height))
}
