import QtQuick
import Engine.Ui
import Game

DaubersCollectionItem {
    id: item

    // Off the screen it keeps its place in the grid, but draws nothing.
    property bool inView: true

    toggle: choice
    width: 184
    height: 194

    ToggleBase {
        id: choice
        objectName: item.won ? "Dauber_" + item.itemIndex : ""
        anchors.fill: parent
        visible: item.inView && item.won
        onToggled: item.ToggleOnHandler()

        ButtonFace {
            button: choice
            color: choice.isOn ? Theme.gold : Theme.paper
            radius: 36

            Art { anchors.centerIn: parent; width: 156; height: width; name: item.won ? item.sprite : "" }
        }

        Art {
            objectName: "SelectedDauber_" + item.itemIndex
            visible: choice.isOn
            x: parent.width - 66
            y: -6
            width: 72
            height: width
            name: "icons/done"
        }
    }

    ButtonBase {
        id: locked
        objectName: item.won ? "" : "LockedDauber_" + item.itemIndex
        anchors.fill: parent
        visible: item.inView && !item.won
        scale: pressed ? 0.94 : 1
        onClicked: item.DisabledButtonClickHandler()

        Art { anchors.centerIn: parent; width: 156; height: width; name: item.won ? "" : item.sprite; tint: "#b8d9bd8c" }
        Art { x: parent.width - 70; y: parent.height - 76; width: 60; height: width; name: "icons/lock" }
    }
}
