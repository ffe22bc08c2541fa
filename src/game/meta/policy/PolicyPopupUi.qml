import QtQuick
import Game

PolicyPopup {
    id: root

    PopupFrame {
        id: frame
        popup: root
        term: "POLICY_TITLE"
        cloth: "green"
        closable: false

        Gnome { anchors.horizontalCenter: parent.horizontalCenter; width: 380; pose: "wave" }
        Label { width: frame.contentWidth; term: "POLICY_TEXT" }

        LegalLinks {
            width: frame.contentWidth
            onPrivacyClicked: root.OnButtonPrivacyPressed()
            onTermsClicked: root.OnButtonTermsPressed()
        }

        Button {
            objectName: "ApproveButton"
            width: frame.contentWidth
            height: 170
            term: "POLICY_APPROVE"
            onClicked: root.OnButtonApprovePressed()
        }
    }
}
