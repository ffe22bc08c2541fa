import QtQuick
import Engine.Ui
import Game

PopupVIP {
    id: root

    PopupFrame {
        id: frame
        popup: root
        term: "VIP_TITLE"
        cloth: "purple"
        onCloseClicked: root.OnButtonClosePressed()

        Showcase {
            width: frame.contentWidth
            height: 380

            Art { anchors.centerIn: parent; width: 290; height: width; name: "items/trophy" }
        }

        Label { width: frame.contentWidth; term: "OFFER_NO_ADS_TEXT" }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter; visible: root.preloaderShown }

        Button {
            objectName: "BuyButton"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.preloaderShown
            width: 640
            term: "VIP_SUBSCRIBE"
            note: root.price ? Tr.text(root.hasReceipt ? "VIP_PRCIE_2" : "VIP_PRCIE_1", root.price) : ""
            onClicked: root.OnBuyButtonPressed()
        }

        Label {
            visible: root.price !== ""
            width: frame.contentWidth
            color: Theme.softInk
            font.pixelSize: Theme.smallSize
            term: "VIP_POPUP_TERMS_TEXT"
            args: [root.price]
        }

        LegalLinks {
            width: frame.contentWidth
            onPrivacyClicked: root.OnPrivacyButtonPressed()
            onTermsClicked: root.OnTermsButtonPressed()
        }

        RestoreButton { width: frame.contentWidth; onClicked: root.OnRestoreButtonPressed() }
    }
}
