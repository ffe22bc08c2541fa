import QtQuick
import Engine.Ui
import Game

// An item of furniture over the bar of its parts. `festive` is for an item that is complete.
PopupFrame {
    id: frame

    required property MineCollectionItemPopup owner
    property alias noteTerm: note.term
    property alias buttonTerm: button.term

    popup: owner
    onCloseClicked: owner.OnButtonClosePressed()

    Well {
        width: frame.contentWidth
        height: 600

        Art { anchors.centerIn: parent; width: 580; height: width; name: "decor/rays" }
        DownloadedPicture { id: picture; anchors { fill: parent; margins: 60 } asset: frame.owner.itemImage }
        Art { visible: picture.missing; anchors.centerIn: parent; width: 320; height: width; name: "items/gift" }
        Sparkles { visible: frame.festive; anchors.fill: picture }
    }

    ProgressBar {
        anchors.horizontalCenter: parent.horizontalCenter
        height: 80
        icon: "items/gift"
        value: frame.owner.partsProgress
        maximum: frame.owner.partsTotal
        text: frame.owner.partsShown + "/" + frame.owner.partsTotal
    }

    Label { id: note; width: frame.contentWidth }

    Button {
        id: button
        objectName: "OkButton"
        anchors.horizontalCenter: parent.horizontalCenter
        onClicked: frame.owner.OnButtonClosePressed()
    }
}
