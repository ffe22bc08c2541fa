import QtQuick
import Game

PopupIapPreloader {
    id: root

    PopupFrame {
        popup: root
        closable: false
        panelWidth: 820
        spacing: 40

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 200 }
        Label { width: parent.width; term: "SHOP_PURCHASE_PENDING" }
        // Keeps the corner flowers clear of the text.
        Item { width: 1; height: 40 }
    }
}
