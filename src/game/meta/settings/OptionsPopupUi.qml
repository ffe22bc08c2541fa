import QtQuick
import Game

OptionsPopup {
    id: root

    PopupFrame {
        id: frame
        popup: root
        term: "OPTIONS_TITLE"
        cloth: "blue"
        panelWidth: 990
        spacing: 20
        onCloseClicked: root.OnButtonClosePressed()

        SettingsList { width: frame.contentWidth; options: root }

        Button {
            objectName: "SocialLoginButton"
            visible: root.socialLoginOffered
            width: frame.contentWidth
            height: Theme.touchSize
            color: Theme.orange
            icon: "icons/account"
            textSize: Theme.bodySize
            term: "MENU_LOG_IN"
            onClicked: root.OnSocialLoginButtonPressed()
        }

        Button {
            objectName: "RestorePurchasesButton"
            visible: root.restoreOffered
            width: frame.contentWidth
            height: Theme.touchSize
            color: Theme.blue
            icon: "icons/refresh"
            textSize: Theme.bodySize
            term: "OPTIONS_RESTORE"
            onClicked: root.OnRestorePurchasesButtonPressed()
        }

        LegalLinks {
            width: frame.contentWidth
            onPrivacyClicked: root.OnPolicyButtonPressed()
            onTermsClicked: root.OnTermsButtonPressed()
        }

        Button {
            objectName: "BackButton"
            visible: root.backButtonOffered
            anchors.horizontalCenter: parent.horizontalCenter
            height: 136
            term: "OPTIONS_BACK"
            onClicked: root.HidePopup()
        }

        Label {
            width: frame.contentWidth
            color: Theme.softInk
            font.pixelSize: Theme.smallSize
            text: (root.userIdText ? root.userIdText + "   ·   " : "") + root.appVersionText
        }
    }
}
