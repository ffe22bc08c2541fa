import QtQuick
import Engine.Ui
import Game

// The gnome leans in below the card to say something, and play goes on.
View {
    id: remark

    property alias pose: gnome.pose
    property alias term: words.term

    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    anchors.bottomMargin: (presence - 1) * height
    width: 1440
    height: 440

    ScaledArea {
        factor: 4 / 3

        Gnome { id: gnome; x: -10; y: -40; width: 380 }

        Slab {
            x: 350
            y: 30
            width: 706
            height: 270
            color: "#fffaee"
            radius: 56
            relief: 0

            Art { x: -width / 2 - height / 2 + 8; y: 110; rotation: 90; name: "decor/tail-right" }
            Label { id: words; anchors { fill: parent; margins: 26 } }
        }
    }
}
