import QtQuick
import Engine.Ui
import Game

LuckyCharmSwitch {
    id: charm

    visible: offered
    height: 210
    adsCloverButton: paid
    onSwitchedOn: bloom.restart()

    Card { anchors.fill: parent; color: charm.charmActive ? "#c6f0a0" : "#ffe4ac" }
    Art { anchors.centerIn: clover; visible: charm.charmActive; width: 230; height: width; name: "decor/rays" }
    Art { id: clover; x: 22; y: 22; width: 156; height: width; name: "items/clover" }
    Sparkles { anchors.fill: clover; visible: charm.charmActive; count: 4; size: 52 }

    Badge {
        objectName: "CharmCount"
        x: 130
        y: 126
        visible: charm.charms > 0
        fill: Theme.blue
        text: charm.charms
    }

    Label { x: 206; y: 20; width: 360; height: 66; horizontalAlignment: Text.AlignLeft; term: "CHARM_TITLE" }

    Label {
        x: 206
        y: 82
        width: 360
        height: 100
        horizontalAlignment: Text.AlignLeft
        color: Theme.softInk
        font.pixelSize: Theme.smallSize
        term: charm.charmActive ? "CHARM_ACTIVE" : "CHARM_TEXT"
    }

    Item {
        anchors { right: parent.right; rightMargin: 20 }
        y: 36
        width: 264
        height: 130

        Button {
            objectName: "UseCharm"
            anchors.fill: parent
            visible: !charm.charmActive && charm.charms > 0
            term: "CHARM_USE"
            textSize: 48
            onClicked: charm.OnBuyCloverButtonPressed()
        }

        RewardButtonUi {
            id: paid
            objectName: "BuyCharm"
            anchors.fill: parent
            visible: !charm.charmActive && charm.charms <= 0
            term: "CHARM_USE"
            textSize: 44
            location: "Clover reward"
            mayBeFree: false
        }

        Art { objectName: "CharmActive"; anchors.fill: parent; visible: charm.charmActive; name: "icons/done" }
    }

    ParallelAnimation {
        id: bloom
        NumberAnimation { target: clover; property: "rotation"; from: -360; to: 0; duration: 700; easing.type: Easing.OutBack }
        NumberAnimation { target: clover; property: "scale"; from: 1.7; to: 1; duration: 700; easing.type: Easing.OutQuad }
    }
}
