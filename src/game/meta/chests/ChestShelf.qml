import QtQuick
import Game

// The hollow in which a row of chests stands.
Well {
    default property alias chests: row.data

    x: -14
    width: parent.width + 28
    height: row.height + 50

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
    }
}
