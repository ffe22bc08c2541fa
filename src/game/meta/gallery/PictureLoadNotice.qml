import QtQuick
import Engine.Ui
import Game

// Says that a picture is being downloaded, or that it waits for a connection.
Item {
    id: notice

    required property ImagePreloader preloader

    objectName: "PictureLoadNotice"
    visible: preloader.inForceLoadState
    width: 820
    height: 150

    Slab { anchors.fill: parent; color: Theme.night; radius: 44; outline: 0; relief: 0 }
    Spinner { visible: !problem.visible; anchors.fill: problem }

    Art {
        id: problem
        objectName: "ConnectionProblemIcon"
        visible: notice.preloader.connectionProblem
        x: 26
        y: 20
        width: 110
        height: width
        name: "icons/no-connection"
    }

    Title {
        x: 160
        y: 14
        width: notice.width - x - 36
        height: 70
        font.pixelSize: Theme.bodySize
        term: problem.visible ? "GALLERY_NO_CONNECTION" : "GALLERY_LOADING"
    }

    ProgressBar { x: 160; y: 92; width: notice.width - x - 36; height: 38; value: notice.preloader.loadProgress; maximum: 1 }
}
