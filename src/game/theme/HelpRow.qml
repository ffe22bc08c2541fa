import QtQuick
import Engine.Ui
import Game

// A picture and what it means.
Card {
    id: row

    property alias icon: picture.name
    property alias term: words.term
    property alias args: words.args

    width: parent.width
    height: 164

    Art { id: picture; x: 20; y: (row.height - 10 - height) / 2; width: 124; height: width }

    Label {
        id: words
        anchors { fill: parent; leftMargin: 168; rightMargin: 24; topMargin: 10; bottomMargin: 20 }
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: 42
    }
}
