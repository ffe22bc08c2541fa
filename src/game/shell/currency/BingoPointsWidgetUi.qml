import QtQuick
import Engine.Ui
import Game

// A bar that fills as the player nears the next level.
BingoPointsWidget {
    id: widget

    implicitWidth: 400
    implicitHeight: Theme.touchSize
    targetTransform: star
    itemTemplate: FlyingIcon { name: "items/bingo" }

    ProgressBar {
        anchors { left: star.horizontalCenter; leftMargin: 16; right: parent.right; verticalCenter: parent.verticalCenter }
        height: widget.height * 0.6
        minimum: widget.minValue
        maximum: widget.maxValue
        value: widget.shownValue
        text: widget.valueText
    }

    Art {
        id: star
        width: widget.height * 0.88
        height: widget.height
        name: "items/bingo"
    }
}
