import QtQuick
import Engine.Ui
import Game

GalleryPictureToggle {
    id: tile

    property bool selected
    // Its picture is the one being revealed.
    property bool current

    signal clicked

    width: 314
    height: 290

    ButtonBase {
        id: button
        objectName: "Picture" + tile.picInd
        y: tile.selected ? -14 : 0
        width: tile.width
        height: tile.height
        onClicked: tile.clicked()

        Behavior on y { NumberAnimation { duration: 120 } }

        ButtonFace {
            button: button
            color: tile.selected ? Theme.gold : Theme.paper
            radius: 26

            Rectangle {
                id: cover
                x: 17
                y: 17
                width: 280
                height: 175
                color: tile.completed || tile.current ? "#8fd0f4" : Theme.sand

                Art {
                    visible: tile.covered
                    anchors.centerIn: parent
                    width: 124
                    height: width
                    name: tile.completed ? "icons/gallery" : tile.current ? "items/puzzle" : "icons/lock"
                }

                Picture {
                    objectName: "Thumbnail" + tile.picInd
                    visible: !tile.covered
                    anchors.fill: parent
                    image: tile.image // qmllint disable type property
                    fit: Picture.Stretch
                }
            }

            Digits {
                anchors { top: cover.bottom; horizontalCenter: parent.horizontalCenter }
                height: 76
                color: Theme.ink
                outlineColor: "transparent"
                font.pixelSize: Theme.buttonSize
                text: tile.picInd
            }

            Art {
                visible: !tile.covered || tile.current
                x: 232
                y: 200
                width: 62
                height: width
                name: tile.completed ? "icons/done" : "icons/lock"
            }
        }
    }
}
