import QtQuick
import Game

// A reward's tile. It springs up when its turn comes, and jumps as it turns golden.
RewardItemView {
    id: view

    property alias icon: tile.icon
    property alias golden: tile.golden
    property string prefix
    // Once the amount has gone where it belongs, a tile that has counted down to nothing shows no "x0".
    property bool given
    // Its place in the order in which a popup's rewards appear.
    property int turn

    implicitWidth: 230
    implicitHeight: 260
    onGoldenChanged: jump.restart()

    RewardTile {
        id: tile
        anchors.fill: parent
        text: view.given && view.value === "0" ? "" : view.prefix + view.value
    }

    SequentialAnimation {
        running: view.visible
        NumberAnimation { target: tile; property: "scale"; from: 0; to: 0; duration: 200 + 110 * view.turn }
        NumberAnimation { target: tile; property: "scale"; to: 1; duration: 340; easing.type: Easing.OutBack }
    }

    SequentialAnimation {
        id: jump
        NumberAnimation { target: view; property: "scale"; to: 1.18; duration: 150; easing.type: Easing.OutQuad }
        NumberAnimation { target: view; property: "scale"; to: 1; duration: 380; easing.type: Easing.OutBounce }
    }
}
