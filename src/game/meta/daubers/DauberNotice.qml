import QtQuick
import Engine.Ui
import Game

// The frame of a popup that shows something under lock and says what opens it.
PopupFrame {
    id: frame

    property alias icon: picture.name
    property alias noteTerm: note.term
    property alias noteArgs: note.args

    cloth: "purple"
    panelWidth: 860
    onCloseClicked: popup.Hide()

    Item {
        width: frame.contentWidth
        height: 360

        Art { anchors.centerIn: parent; width: 520; height: width; name: "decor/rays" }
        Art { id: picture; anchors.centerIn: parent; width: 320; height: width }
        Art { x: parent.width / 2 + 60; y: 220; name: "icons/lock" }
    }

    Label { id: note; width: frame.contentWidth }

    Button {
        objectName: "ContinueButton"
        anchors.horizontalCenter: parent.horizontalCenter
        term: "MAP_GOT_IT"
        onClicked: frame.popup.Hide()
    }
}
