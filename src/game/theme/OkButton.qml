import Game

// The way out at the foot of a popup that only explains something.
Button {
    objectName: "OkButton"
    anchors.horizontalCenter: parent.horizontalCenter
    term: "BTN_CONTINUE"
}
