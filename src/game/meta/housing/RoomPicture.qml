import QtQuick
import Engine.Ui
import Game

// A furnished room in a wooden frame.
Slab {
    property alias asset: picture.asset

    anchors.horizontalCenter: parent.horizontalCenter
    width: picture.width + 44
    height: picture.height + 44
    color: Theme.wood
    radius: 22

    DownloadedPicture { id: picture; anchors.centerIn: parent; width: 600; height: 810; fit: Picture.Cover }
    Art { visible: picture.missing; anchors.centerIn: parent; width: 320; height: width; name: "icons/house" }
}
