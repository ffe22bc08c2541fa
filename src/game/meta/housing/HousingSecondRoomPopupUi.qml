import QtQuick
import Game

HousingSecondRoomPopup {
    id: root

    PopupFrame {
        id: frame
        popup: root
        term: "HOUSING_SECOND_ROOM_TITLE"
        cloth: "purple"
        festive: true
        onCloseClicked: root.OnButtonClosePressed()

        RoomPicture { asset: root.roomImage }
        Label { width: frame.contentWidth; term: "HOUSING_SECOND_ROOM_TEXT" }

        OkButton { onClicked: root.OnButtonClosePressed() }
    }
}
