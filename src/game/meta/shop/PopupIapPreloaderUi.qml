import QtQuick
import Game

PopupIapPreloader {
    id: root

    PopupFrame {
        popup: root
        closable: false
        panelWidth: 720

        Spinner { anchors.horizontalCenter: parent.horizontalCenter; width: 180; height: 180 }
        Label { width: parent.width; term: "SHOP_PURCHASE_PENDING" }
    }
}
