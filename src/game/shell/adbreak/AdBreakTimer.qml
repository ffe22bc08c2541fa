import QtQuick
import Engine.Ui
import Game

// The time until an ad break's interstitial.
Well {
    id: timer

    property string timeLeft

    visible: timeLeft !== ""
    anchors.horizontalCenter: parent.horizontalCenter
    width: 700
    height: 130

    Art { x: 20; y: 13; width: 104; height: 104; name: "icons/clock" }

    Title {
        anchors { fill: parent; leftMargin: 130; rightMargin: 24 }
        term: "POPUP_COFFEE_TIMER"
        args: [timer.timeLeft]
        color: Theme.ink
        outlineColor: "transparent"
        font.pixelSize: Theme.buttonSize
    }
}
