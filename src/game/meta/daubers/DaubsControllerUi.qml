import QtQuick
import Engine.Ui
import Game

// Lies over the menu, where a new dauber shows itself before it flies into the collection.
DaubsController {
    id: daubs

    getDauberFx: prize

    Item {
        id: prize
        objectName: "NewDauber"
        visible: daubs.newDauber !== ""
        width: 400
        height: width

        Glow { anchors.centerIn: parent; width: 820 }
        Art { anchors.fill: parent; name: daubs.newDauber }
        Title { anchors.horizontalCenter: parent.horizontalCenter; y: 410; width: 760; height: 100; term: "DAUBER_NEW" }
    }
}
