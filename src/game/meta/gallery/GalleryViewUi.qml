pragma ComponentBehavior: Bound
import QtQuick
import Engine.Ui
import Game

GalleryView {
    id: view
    objectName: "GalleryView"

    readonly property bool completed: pictureInd <= completedCount
    // The spare height of a tall screen is shared out between the parts.
    readonly property real spare: (height - 1920) / 6

    preloader: picture
    listRoot: row
    puzzlePieceInfoPopup: PuzzlePieceInfoPopupUi {}
    toggleTemplate: GalleryPictureToggleUi {
        x: 16 + (picInd - 1) * view.tilePitch
        y: 42
        visible: picInd <= view.pictureCount
        selected: picInd === view.pictureInd
        current: picInd === view.completedCount + 1
        onClicked: if (!selected) view.OnImageSelected(picInd)
    }

    Backdrop { name: "backgrounds/wood" }
    MouseArea { anchors.fill: parent }

    RoundButton { objectName: "GalleryExitButton"; x: 26; y: 56; color: Theme.red; icon: "icons/back"; onClicked: view.OnExitBtClicked() }
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 760; cloth: "green"; term: "GALLERY_TITLE" }
    RoundButton { objectName: "GalleryHelpButton"; x: view.width - 146; y: 56; icon: "icons/help"; onClicked: view.OnHelpBtClicked() }

    ToggleGroup { id: maps }

    Row {
        id: tabs
        anchors.horizontalCenter: parent.horizontalCenter
        y: 260 + view.spare
        spacing: 12

        Repeater {
            // A tab is named as the map is everywhere else.
            model: ["MAP_NAME_1", "MAP_NAME_2", "MAP_NAME_3", "MAP_NAME_4"]

            Tab {
                required property int index
                required property string modelData

                objectName: "GalleryTab" + (index + 1)
                width: 250
                height: 130
                group: maps
                isOn: view.tabInd === index + 1
                term: modelData
                onToggled: on => { if (on) view.OnTabChange(index); }
            }
        }
    }

    PictureFrame {
        id: frame
        anchors { horizontalCenter: parent.horizontalCenter; top: tabs.bottom; topMargin: 40 + view.spare }

        ImagePreloaderUi { id: picture; anchors.fill: parent }
        PictureLoadNotice { preloader: picture; anchors.centerIn: parent }

        Item {
            objectName: "UnfinishedPicture"
            visible: !view.completed
            anchors.fill: parent

            Repeater {
                model: 12

                JigsawPiece {
                    required property int index

                    columns: 4
                    rows: 3
                    number: index
                    color: view.pictureInd === view.completedCount + 1 ? "#bfe2f8" : "#e4d8c4"
                    x: index % 4 * 240 - margin
                    y: Math.floor(index / 4) * 200 - margin
                    cell: Qt.size(240, 200)
                }
            }

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                y: progress.visible ? 40 : 70
                width: progress.visible ? 200 : 260
                height: width
                name: view.pictureInd === view.completedCount + 1 ? "items/puzzle" : "icons/lock"
            }

            ProgressBar {
                id: progress
                visible: view.openPieces > 0
                anchors.horizontalCenter: parent.horizontalCenter
                y: 275
                height: 80
                maximum: view.pieceCount
                value: view.openPieces
                text: view.openPieces + "/" + view.pieceCount
            }

            Button {
                objectName: "GalleryPlayButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 400
                icon: "icons/play"
                term: "GALLERY_PLAY"
                onClicked: view.OnPlayBtClicked()
            }
        }
    }

    Rectangle { anchors.fill: row; color: Theme.night; opacity: 0.6 }

    ScrollView {
        id: row
        objectName: "GalleryRow"
        anchors { left: parent.left; right: parent.right; top: frame.bottom; topMargin: 40 + view.spare }
        height: 360
        horizontal: true
        contentWidth: view.pictureCount * view.tilePitch + 8
    }

    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: row.bottom; bottom: parent.bottom }
        width: 1040

        Gnome {
            id: gnome
            anchors.verticalCenter: parent.verticalCenter
            width: 290 + view.spare
            pose: view.completed ? "cheer" : "talk"
        }

        Card {
            anchors { left: gnome.right; right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
            height: 230 + view.spare / 2

            Label {
                anchors { fill: parent; margins: 30 }
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                term: view.completed ? "GALLERY_COLLECTED" : "GALLERY_PLAY_FOR_UNLOCK"
                args: [view.completedCount, view.pictureCount]
            }
        }
    }
}
