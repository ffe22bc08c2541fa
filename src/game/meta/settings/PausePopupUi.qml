import QtQuick
import Game

PausePopup {
    id: root

    PopupFrame {
        id: frame
        popup: root
        term: "PAUSE_TITLE"
        cloth: "blue"
        panelWidth: 990
        spacing: 24
        onCloseClicked: root.OnButtonClosePressed()

        SettingsList { width: frame.contentWidth; options: root }

        Button {
            objectName: "ContinueButton"
            width: frame.contentWidth
            height: 170
            icon: "icons/play"
            term: "PAUSE_CONTINUE"
            onClicked: root.OnContinueButtonPressed()
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20

            Button {
                objectName: "OptionsButton"
                width: (frame.contentWidth - 20) / 2
                height: 130
                color: Theme.blue
                icon: "icons/settings"
                textSize: Theme.bodySize
                term: "OPTIONS_TITLE"
                onClicked: root.OnOptionsButtonPressed()
            }

            Button {
                objectName: "QuitButton"
                visible: root.quitOffered
                width: (frame.contentWidth - 20) / 2
                height: 130
                color: Theme.red
                icon: "icons/exit"
                textSize: Theme.bodySize
                term: "PAUSE_QUIT"
                onClicked: root.OnQuitButtonPressed()
            }
        }
    }
}
