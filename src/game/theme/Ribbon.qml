import QtQuick
import Engine.Ui
import Game

// A heading on a banner.
Art {
    id: ribbon

    // "red", "blue", "green" or "purple".
    property string cloth: "red"
    property alias term: heading.term
    property alias args: heading.args
    property alias text: heading.text

    name: "decor/ribbon-" + cloth
    fit: Art.Stretch

    Title {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        y: ribbon.height * 0.12
        width: ribbon.width * 0.74
        height: ribbon.height * 0.54
        outlineColor: Theme.outlineOn(({ red: Theme.red, blue: Theme.blue, green: Theme.green, purple: Theme.purple })[ribbon.cloth])
    }
}
