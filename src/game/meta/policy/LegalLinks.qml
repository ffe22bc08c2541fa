import QtQuick
import Game

// The buttons that open the privacy policy and the terms.
Row {
    id: links

    signal privacyClicked
    signal termsClicked

    spacing: 20

    Button {
        objectName: "PrivacyButton"
        width: (links.width - links.spacing) / 2
        height: Theme.touchSize
        color: Theme.blue
        textSize: Theme.smallSize
        term: "POLICY_PRIVACY"
        onClicked: links.privacyClicked()
    }

    Button {
        objectName: "TermsButton"
        width: (links.width - links.spacing) / 2
        height: Theme.touchSize
        color: Theme.blue
        textSize: Theme.smallSize
        term: "POLICY_TERMS"
        onClicked: links.termsClicked()
    }
}
