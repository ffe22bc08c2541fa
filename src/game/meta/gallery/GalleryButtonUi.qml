import QtQuick
import Game

GalleryButton {
    id: root

    signal clicked

    visible: false
    width: button.width
    height: button.height

    Glow { visible: root.unlockFx; anchors.centerIn: parent; width: 340; height: width }

    FeatureButton {
        id: button
        objectName: "GalleryButton"
        color: Theme.green
        icon: "icons/gallery"
        term: "GALLERY_TITLE"
        locked: root.disabledState
        onClicked: root.clicked()
    }

    Sparkles { objectName: "GalleryUnlockFx"; visible: root.unlockFx; anchors.fill: parent }
}
