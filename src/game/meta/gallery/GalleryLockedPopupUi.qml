import QtQuick
import Engine.Ui
import Game

GalleryLockedPopup {
    id: root
    objectName: "GalleryLockedPopup"

    PopupFrame {
        id: frame
        popup: root
        term: "GALLERY_TITLE"
        cloth: "green"
        onCloseClicked: root.HidePopup()

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 380
            height: width
            name: "icons/gallery"

            Art { x: 250; y: 200; width: 180; height: width; rotation: 10; name: "icons/lock" }
        }

        Label {
            width: frame.contentWidth
            horizontalAlignment: Text.AlignHCenter
            term: "GALLERY_LOCKED_NOTE"
            args: [root.galleryLevel]
        }

        OkButton { term: "GALLERY_GOT_IT"; onClicked: root.HidePopup() }
    }
}
