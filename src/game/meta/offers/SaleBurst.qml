import QtQuick
import Engine.Ui
import Game

// The discount, on a star that is stuck over a corner.
Art {
    id: burst

    property alias term: caption.term
    property int percent

    objectName: "SaleBurst"
    width: 270
    height: width
    rotation: 12
    name: "decor/burst"

    Title {
        id: caption
        anchors.centerIn: parent
        width: burst.width * 0.66
        height: burst.height * 0.56
        args: [burst.percent]
        font.pixelSize: Theme.buttonSize
        outlineColor: Theme.outlineOn(Theme.red)
    }
}
