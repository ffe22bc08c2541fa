import QtQuick
import Engine.Ui
import Game

ImagePreloader {
    id: root

    Picture {
        objectName: "FullPicture"
        anchors.fill: parent
        visible: root.loaded
        opacity: root.loaded ? 1 : 0
        image: root.picture // qmllint disable type property
        fit: Picture.Cover

        Behavior on opacity { NumberAnimation { duration: 180 } }
    }
}
