import QtQuick
import Game

FeatureButton {
    id: button

    required property DaubsController controller

    objectName: "DaubersButton"
    visible: controller.collectionOffered
    locked: controller.collectionLocked
    color: Theme.green
    icon: "items/dauber"
    term: "DAUBERS_TITLE"
    onClicked: controller.DaubersCollectionClickHandler()

    Connections {
        target: button.controller

        function onCollectionOpened() { burst.running = true; }
        function onDauberArrived() { bump.restart(); }
    }

    Starburst { id: burst; anchors.centerIn: parent; radius: 190; onFinished: running = false }
    Bump { id: bump; item: button }
}
