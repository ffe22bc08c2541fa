import QtQuick
import Game

HousingButton {
    id: housing

    signal clicked

    z: unlockEffectShown ? 1 : 0
    width: button.width
    height: button.height

    Glow { visible: housing.unlockEffectShown; anchors.centerIn: parent; width: 380; height: width }

    FeatureButton {
        id: button
        objectName: "HousingButton"
        locked: housing.locked
        icon: "icons/house"
        term: "MENU_HOUSE"
        onClicked: housing.clicked()

        Badge { objectName: "HousingNotifier"; visible: housing.notifierShown; x: 116; y: -10; text: "!" }
    }

    Sparkles { visible: housing.unlockEffectShown; anchors.fill: parent; count: 5 }
    HandPointer { objectName: "HousingPointer"; visible: housing.unlockEffectShown; x: 20; y: 96; rotation: 60 }
}
