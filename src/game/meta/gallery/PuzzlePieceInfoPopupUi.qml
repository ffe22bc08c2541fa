import QtQuick
import Engine.Ui
import Game

// Explains where puzzle pieces come from and what they are for.
HideOnBackPressedPopup {
    id: root
    objectName: "PuzzlePieceInfoPopup"

    component Step: Card {
        id: step

        property alias icon: picture.name
        property alias term: words.term

        height: 220

        Art { id: picture; x: 28; anchors.verticalCenter: parent.verticalCenter; width: 160; height: width }

        Label {
            id: words
            anchors { fill: parent; margins: 20; leftMargin: 216 }
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
        }
    }

    PopupFrame {
        id: frame
        popup: root
        term: "PUZZLE_INFO_TITLE"
        cloth: "blue"
        onCloseClicked: root.HidePopup()

        Step { width: frame.contentWidth; icon: "icons/cards"; term: "PUZZLE_INFO_FIND" }
        Step { width: frame.contentWidth; icon: "items/puzzle"; term: "PUZZLE_INFO_OPEN" }
        Step { width: frame.contentWidth; icon: "icons/gallery"; term: "PUZZLE_INFO_COLLECT" }

        OkButton { term: "GALLERY_GOT_IT"; onClicked: root.HidePopup() }
    }
}
