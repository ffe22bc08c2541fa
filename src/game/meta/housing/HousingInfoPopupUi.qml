import QtQuick
import Game

HousingInfoPopup {
    id: root

    PopupFrame {
        id: frame
        popup: root
        term: "HOUSING_INFO_TITLE"
        cloth: "green"
        onCloseClicked: root.OnButtonClosePressed()

        RoomPicture { asset: root.roomImage }
        Label { width: frame.contentWidth; term: "HOUSING_INFO_TEXT" }

        OkButton { onClicked: root.OnButtonClosePressed() }
    }
}
