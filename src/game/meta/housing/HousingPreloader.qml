import QtQuick
import Engine.Ui
import Game

// What the player sees while the rooms are on their way, or cannot be reached.
Panel {
    id: preloader

    property int percent
    property bool retrying

    objectName: "HousingPreloader"
    width: 900
    height: column.height + 170

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 44

        Art {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 340
            height: width
            name: preloader.retrying ? "icons/no-connection" : "icons/house"
        }

        Label { width: 740; term: preloader.retrying ? "HOUSING_NO_CONNECTION" : "HOUSING_LOADING" }
        ProgressBar { width: 740; height: 80; value: preloader.percent; maximum: 100; text: preloader.percent + "%" }
    }
}
