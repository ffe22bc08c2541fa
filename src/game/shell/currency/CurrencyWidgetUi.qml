pragma ComponentBehavior: Bound

import QtQuick
import Game

// A counter pill for coins, skips or anything else with an icon. With `plus` it is a button.
CurrencyWidget {
    id: widget

    property alias icon: pill.icon
    property alias plus: pill.plus

    signal clicked

    implicitWidth: pill.implicitWidth
    implicitHeight: pill.implicitHeight
    targetTransform: pill.iconItem
    sound: icon === "items/coin" ? "Coin" : "Collect"
    itemTemplate: FlyingIcon { name: widget.icon }

    Counter {
        id: pill
        objectName: widget.objectName + "Pill"
        anchors.fill: parent
        text: widget.valueText
        onClicked: widget.clicked()
    }
}
